#include "ui/settings/rebuilt_panel.h"

#include "ui/components/section_title.h"
#include "ui/settings/settings_parts.h"
#include "utils/app_error.h"

#include <QLabel>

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
    // A panel that cannot read its state says so in its place; the rest of the screen stays usable.
    try {
        body_ = build();
    } catch (const std::exception &e) {
        body_ = failedBody(errorText(e));
    } catch (...) {
        body_ = failedBody(QStringLiteral("저장된 설정을 읽지 못했습니다."));
    }
    column_->addWidget(body_);
    body_->show();
}

QWidget *RebuiltPanel::failedBody(const QString &reason) {
    auto *body = new QWidget(this);
    body->setObjectName(QStringLiteral("panelFailure"));
    auto *layout = new QVBoxLayout(body);
    layout->setContentsMargins(0, 0, 0, 0);
    QLabel *line = SettingsParts::text(
        QStringLiteral("이 설정을 불러오지 못했습니다. (") + reason + QStringLiteral(")"), body);
    line->setProperty("textRole", QStringLiteral("muted"));
    layout->addWidget(line);
    return body;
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
