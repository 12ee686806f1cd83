/*
 * Runs a calculation and shows either its lines or the message of the exception it threw, with
 * exactly one of the two visible afterwards.
 */
#include "ui/settlement/live_preview.h"

#include "utils/app_error.h"

#include <QLabel>
#include <QVBoxLayout>

LivePreview::LivePreview(const QString &name, QWidget *parent) : QWidget(parent) {
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    card_ = new LinesCard(name, this);
    column->addWidget(card_);
    failure_ = new QLabel(this);
    failure_->setTextFormat(Qt::PlainText);
    failure_->setWordWrap(true);
    column->addWidget(failure_);
    failure_->hide();
}

void LivePreview::show(const std::function<QStringList()> &compute, bool boldSecondLast) {
    try {
        // Computed before the card is touched, so a throw can't leave it half updated.
        const QStringList lines = compute();
        QList<LinesCard::Weight> weights(lines.size(), LinesCard::Weight::normal);
        // Of four lines, index 2 turns bold and index 3 heavy; a single line is only heavy.
        if (boldSecondLast && lines.size() >= 2)
            weights[lines.size() - 2] = LinesCard::Weight::bold;
        if (!lines.isEmpty()) weights.last() = LinesCard::Weight::heavy;
        card_->setLines(lines, weights);
        card_->show();
        failure_->hide();
    } catch (const std::exception &e) {
        card_->hide();
        failure_->setText(errorText(e));
        failure_->show();
    }
}

QStringList LivePreview::lines() const {
    // isHidden() reports an explicit hide, so the lines can be read even before the window is
    // shown.
    return card_->isHidden() ? QStringList() : card_->lines();
}
