#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

#include <optional>

class QPainter;

// A small pill that names a state ("확정", "지각") in one colour, the preset's accent by default.
class StatusChip : public QWidget {
    Q_OBJECT

public:
    explicit StatusChip(const QString &label, std::optional<QColor> color = std::nullopt,
                        QWidget *parent = nullptr);

    QString label() const { return label_; }
    QColor color() const;

    // The pill as the chip draws it, for views that paint chips in their rows.
    static void paintPill(QPainter &painter, const QRectF &box, const QString &label,
                          const QColor &tone);
    static QSizeF pillSize(const QString &label);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString label_;
    std::optional<QColor> color_;
};
