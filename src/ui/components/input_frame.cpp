/*
 * Stacks a caption, a control and a hidden error line in one column and keeps the error text and
 * the control's look in step. setError() is the one place that changes both: it fills and shows
 * the line, then flips the control's "error" property and repolishes it. A theme callback
 * recolours the two labels.
 */
#include "ui/components/input_frame.h"

#include "theme/app_colors.h"
#include "ui/components/text_colour.h"
#include "ui/components/theme_follower.h"
#include "ui/components/ui_fonts.h"

#include <QLabel>
#include <QStyle>
#include <QVariant>
#include <QVBoxLayout>

namespace {

QLabel *captionLabel(const QString &text, QWidget *parent) {
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setFont(UiFonts::smallBody(QFont::Medium));
    return label;
}

}  // namespace

InputFrame::InputFrame(const QString &label, QWidget *control, QWidget *parent)
    : QWidget(parent), control_(control) {
    label_ = captionLabel(label, this);
    error_ = captionLabel(QString(), this);
    // A refusal is a whole sentence; it wraps under a narrow field instead of widening the form.
    error_->setWordWrap(true);
    error_->hide();
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    column->addWidget(label_);
    column->addWidget(control_);
    column->addWidget(error_);
    // With a buddy set, an "&" in the caption is read as a shortcut mark that moves focus to the
    // control.
    label_->setBuddy(control_);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    ThemeFollower::attach(this, [this] {
        const AppColors &colors = AppColors::current();
        setTextColour(label_, colors.textMuted);
        setTextColour(error_, colors.danger);
    });
}

QString InputFrame::label() const { return label_->text(); }

void InputFrame::setError(const QString &message) {
    error_->setText(message);
    error_->setVisible(!message.isEmpty());
    // The theme's style sheet frames a control in the danger colour by this property.
    const bool refused = !message.isEmpty();
    // Style sheet rules on a property are matched when a widget is polished, so a changed value
    // needs the repolish below. An unset property reads as false, so clearing a field that had no
    // error skips that work.
    if (control_->property("error").toBool() != refused) {
        control_->setProperty("error", refused);
        control_->style()->unpolish(control_);
        control_->style()->polish(control_);
    }
}

QString InputFrame::error() const { return error_->text(); }
