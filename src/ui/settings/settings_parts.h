#pragma once

#include <QString>

class QFrame;
class QLabel;
class QVBoxLayout;
class QWidget;

// The small building blocks every settings panel uses, so the panels look alike.
namespace SettingsParts {

// A plain-text label; wraps when asked.
QLabel *text(const QString &text, QWidget *parent, bool wrap = true);
// Small text in the theme's faint colour, for the notes under headings.
QLabel *faintNote(const QString &text, QWidget *parent);
// A bold heading inside a panel.
QLabel *subheading(const QString &text, QWidget *parent);
// A surface card with rounded corners; rows go into `rows`.
QFrame *card(QWidget *parent, QVBoxLayout **rows);
// A thin line between the rows of a card.
QFrame *divider(QWidget *parent);

}  // namespace SettingsParts
