#pragma once

#include "ui/components/dashboard_icons.h"

#include <QIcon>
#include <QString>

class QFrame;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;
class QWidget;

// What the dashboard's own cards share: the card frame, the header row of an accent icon and a
// title, and the two button looks, tonal (accent-tinted fill) and outlined.
class DashboardCardParts {
public:
    DashboardCardParts() = delete;

    // Makes the frame a card and gives it its column.
    static QVBoxLayout *dressCard(QFrame *card, const QString &objectName, int spacing);
    // The icon and the title (taking the free width); more can be added at the end.
    static QHBoxLayout *header(QWidget *card, DashboardIcon icon, const QString &title,
                               QLabel **titleLabel = nullptr);

    static QPushButton *tonal(const QString &text, QWidget *parent, const QIcon &icon = {});
    static QPushButton *outlined(const QString &text, QWidget *parent, const QIcon &icon = {});
};
