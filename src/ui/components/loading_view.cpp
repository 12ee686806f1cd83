#include "ui/components/loading_view.h"

#include "ui/components/progress_circle.h"
#include "theme/app_colors.h"
#include "ui/components/ui_fonts.h"

#include <QLabel>
#include <QVBoxLayout>

LoadingView::LoadingView(std::optional<QString> message, bool inlineMode, QWidget *parent)
    : QWidget(parent), message_(std::move(message)) {
    const AppColors &colors = AppColors::current();
    auto *column = new QVBoxLayout(this);
    column->setSpacing(12);
    if (inlineMode) {
        column->setContentsMargins(0, 24, 0, 24);
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    } else {
        column->addStretch(1);
    }
    column->addWidget(new ProgressCircle(colors.accent, 36, this), 0, Qt::AlignHCenter);
    if (message_) {
        auto *label = new QLabel(*message_, this);
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignCenter);
        label->setWordWrap(true);
        label->setFont(UiFonts::body());
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, colors.textMuted);
        label->setPalette(palette);
        column->addWidget(label);
    }
    if (!inlineMode) {
        column->addStretch(1);
    }
}
