#pragma once

#include <QFrame>

#include <functional>

// A card with an icon, a title over a line and a chevron that leads on to another screen.
class SettlementLinkCard : public QFrame {
    Q_OBJECT

public:
    SettlementLinkCard(const QString &title, const QString &subtitle, std::function<void()> onTap,
                       QWidget *parent = nullptr);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    std::function<void()> onTap_;
};
