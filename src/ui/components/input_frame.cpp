#include "ui/components/input_frame.h"

#include "theme/app_colors.h"
#include "ui/components/ui_fonts.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

QLabel *captionLabel(const QString &text, const QColor &color, QWidget *parent) {
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setFont(UiFonts::smallBody(QFont::Medium));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
    return label;
}

}  // namespace

InputFrame::InputFrame(const QString &label, QWidget *control, QWidget *parent)
    : QWidget(parent), control_(control) {
    const AppColors &colors = AppColors::current();
    label_ = captionLabel(label, colors.textMuted, this);
    error_ = captionLabel(QString(), colors.danger, this);
    error_->hide();
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    column->addWidget(label_);
    column->addWidget(control_);
    column->addWidget(error_);
    label_->setBuddy(control_);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

QString InputFrame::label() const { return label_->text(); }

void InputFrame::setError(const QString &message) {
    error_->setText(message);
    error_->setVisible(!message.isEmpty());
}

QString InputFrame::error() const { return error_->text(); }
