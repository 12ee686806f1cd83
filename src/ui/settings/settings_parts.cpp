/*
 * Creates the labels and frames that settings panels are put together from. The label helpers all
 * go through text(), and looks are marked with the textRole and frameRole properties instead of
 * colours set here. Each widget is owned by the parent passed in.
 */
#include "ui/settings/settings_parts.h"

#include "ui/components/ui_fonts.h"

#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

namespace SettingsParts {

QLabel *text(const QString &text, QWidget *parent, bool wrap) {
    auto *label = new QLabel(text, parent);
    // Keeps Qt from reading markup: "<b>A</b>" appears literally.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(wrap);
    return label;
}

QLabel *faintNote(const QString &value, QWidget *parent) {
    QLabel *label = text(value, parent);
    label->setFont(UiFonts::smallBody());
    label->setProperty("textRole", QStringLiteral("faint"));
    return label;
}

QLabel *subheading(const QString &value, QWidget *parent) {
    QLabel *label = text(value, parent, false);
    label->setFont(UiFonts::body(QFont::Bold));
    return label;
}

QFrame *card(QWidget *parent, QVBoxLayout **rows) {
    auto *frame = new QFrame(parent);
    frame->setProperty("frameRole", QStringLiteral("card"));
    auto *layout = new QVBoxLayout(frame);
    // No side margins, so rows bring their own.
    layout->setContentsMargins(0, 6, 0, 6);
    layout->setSpacing(0);
    // Callers that need no layout may pass null.
    if (rows) *rows = layout;
    return frame;
}

QFrame *divider(QWidget *parent) {
    auto *line = new QFrame(parent);
    line->setProperty("frameRole", QStringLiteral("divider"));
    line->setFixedHeight(1);
    return line;
}

}  // namespace SettingsParts
