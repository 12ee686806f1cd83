/*
 * Draws a card of switches from `FeatureFlags::groups()`, reading the states from `hr_` and
 * sending each flip back to it by group key. The controller is thus both source and target, and is
 * given to `follow` before the first `refresh`.
 */
#include "ui/settings/feature_switch_panel.h"

#include "services/features/feature_flags.h"
#include "state/hr_controller.h"
#include "ui/components/guarded_call.h"
#include "ui/settings/settings_parts.h"
#include "ui/settings/switch_row.h"
#include "db/hr_store.h"
#include "db/ops_database.h"

#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

FeatureSwitchPanel::FeatureSwitchPanel(HrController &hr, QWidget *parent)
    : RebuiltPanel(parent), hr_(hr) {
    setObjectName(QStringLiteral("featureSwitchPanel"));
    follow(hr_);
    refresh();
}

QWidget *FeatureSwitchPanel::build() {
    QVBoxLayout *column = nullptr;
    QWidget *body = newBody(QStringLiteral("사용 기능"), &column);
    column->addWidget(SettingsParts::text(
        QStringLiteral(
            "끄면 그 묶음의 화면이 메뉴에서 빠집니다. 연관된 화면은 한 스위치로 같이 꺼집니다."),
        body));
    QVBoxLayout *rows = nullptr;
    QFrame *card = SettingsParts::card(body, &rows);
    // With three features of which one is off, the switch shows off; a group without features
    // shows on, since `all_of` holds for an empty range.
    for (const FeatureGroup &group : FeatureFlags::groups()) {
        // Copied, because the switch's callback runs long after the loop.
        const QString key = group.key;
        // A group is on while its features are.
        const bool on = std::all_of(group.featureKeys.begin(), group.featureKeys.end(),
                                    [this](const QString &f) { return hr_.isFeatureEnabled(f); });
        auto *row = new SwitchRow(
            group.label, group.description, on,
            [this, key](bool on) { hr_.setFeatureGroupEnabled(key, on); }, card);
        row->setObjectName(QStringLiteral("feature_") + key);
        rows->addWidget(row);
    }
    column->addWidget(card);
    return body;
}
