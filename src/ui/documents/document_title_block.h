#pragma once

#include <QFont>
#include <QString>
#include <QWidget>

#include <optional>

// The document title on one line, centred and shrunk to fit rather than wrapped, with the gold
// ornament row under it and an optional subtitle.
class DocumentTitleBlock : public QWidget {
    Q_OBJECT

public:
    DocumentTitleBlock(const QString &title, const std::optional<QString> &subtitle,
                       QWidget *parent = nullptr);

    // Size 28 with spacing 8 up to seven characters, else 24 with spacing 4; smaller when even
    // that is wider than `width`.
    static QFont titleFont(const QString &title, double width);
    static double titleWidth(const QString &title, const QFont &font);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int titleHeight() const;

    QString title_;
    std::optional<QString> subtitle_;
};
