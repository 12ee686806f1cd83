/*
 * Lays out a progress circle and an optional message in a column, either centred by stretches or
 * at a fixed height for inline use. The theme callback recolours both from the current preset.
 */
#include "ui/components/loading_view.h"

#include "ui/components/progress_circle.h"
#include "theme/app_colors.h"
#include "ui/components/text_colour.h"
#include "ui/components/theme_follower.h"
#include "ui/components/ui_fonts.h"

#include <QLabel>
#include <QVBoxLayout>

LoadingView::LoadingView(std::optional<QString> message, bool inlineMode, QWidget *parent)
    : QWidget(parent), message_(std::move(message)) {
    auto *column = new QVBoxLayout(this);
    column->setSpacing(12);
    if (inlineMode) {
        column->setContentsMargins(0, 24, 0, 24);
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    } else {
        // Pairs with the stretch added after the content; the two equal shares centre it
        // vertically, so both must stay under the same condition.
        column->addStretch(1);
    }
    auto *circle = new ProgressCircle(AppColors::current().accent, 36, this);
    column->addWidget(circle, 0, Qt::AlignHCenter);
    // Stays null without a message, which the theme callback checks. An empty but present message
    // still gets a label.
    QLabel *label = nullptr;
    if (message_) {
        label = new QLabel(*message_, this);
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignCenter);
        label->setWordWrap(true);
        label->setFont(UiFonts::body());
        column->addWidget(label);
    }
    if (!inlineMode) {
        column->addStretch(1);
    }
    ThemeFollower::attach(this, [circle, label] {
        const AppColors &colors = AppColors::current();
        circle->setColor(colors.accent);
        if (label) {
            setTextColour(label, colors.textMuted);
        }
    });
}
