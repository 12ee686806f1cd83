#pragma once

#include <QColor>
#include <QIcon>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class QLabel;

// A figure with its caption and icon ("재직 12명"); reacts to clicks only when given an action.
class StatCard : public QWidget {
    Q_OBJECT

public:
    StatCard(const QString &label, const QString &value, const QIcon &icon,
             std::optional<QColor> color = std::nullopt, std::function<void()> onTap = {},
             QWidget *parent = nullptr);

    QString label() const;
    QString value() const;
    bool isTappable() const { return static_cast<bool>(onTap_); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void activate();
    // The card's own colour, or the theme's accent.
    QColor tint() const;

    std::optional<QColor> color_;
    std::function<void()> onTap_;
    QLabel *label_;
    QLabel *value_;
    bool hovered_ = false;
};
