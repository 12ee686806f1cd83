#include "ui/settings/rebuilt_panel.h"

#include "ui/components/section_title.h"

#include <QVBoxLayout>

RebuiltPanel::RebuiltPanel(QWidget *parent) : QWidget(parent) {
    column_ = new QVBoxLayout(this);
    column_->setContentsMargins(0, 0, 0, 0);
    column_->setSpacing(0);
}

void RebuiltPanel::refresh() {
    // The old contents may hold the sender of the change that asks for this rebuild.
    // Taken out of the panel at once, so that nothing finds the old rows any more.
    if (body_) {
        body_->hide();
        body_->setParent(nullptr);
        body_->deleteLater();
    }
    body_ = build();
    column_->addWidget(body_);
    body_->show();
}

QWidget *RebuiltPanel::newBody(const QString &heading, QVBoxLayout **column) {
    auto *body = new QWidget(this);
    auto *layout = new QVBoxLayout(body);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    layout->addWidget(new SectionTitle(heading, nullptr, body));
    *column = layout;
    return body;
}
