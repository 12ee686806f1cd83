#include "ui/settings/access_lock_panel.h"

#include "db/ops_database.h"
#include "models/employee.h"
#include "models/position.h"
#include "models/stored_codes.h"
#include "services/access_lock.h"
#include "db/hr_store.h"
#include "state/hr_controller.h"
#include "theme/app_colors.h"
#include "ui/components/guarded_call.h"
#include "ui/components/message_bar.h"
#include "ui/settings/access_password_dialog.h"
#include "ui/settings/expandable_row.h"
#include "ui/settings/password_tile.h"
#include "ui/settings/settings_icons.h"
#include "ui/settings/settings_parts.h"
#include "ui/settings/switch_row.h"
#include "ui/settings/toggle_switch.h"
#include "utils/app_error.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <array>

namespace {

struct EmployeeMode {
    const char *label;
    std::optional<bool> allowed;
};

const std::array<EmployeeMode, 3> kEmployeeModes{{
    {"직급 따름", std::nullopt},
    {"허용", true},
    {"금지", false},
}};

QLabel *emptyRow(const QString &text, QWidget *parent) {
    QLabel *label = SettingsParts::text(text, parent);
    label->setContentsMargins(16, 12, 16, 12);
    label->setProperty("textRole", QStringLiteral("muted"));
    return label;
}

}  // namespace

AccessLockPanel::AccessLockPanel(HrController &hr, QWidget *parent) : RebuiltPanel(parent), hr_(hr) {
    setObjectName(QStringLiteral("accessLockPanel"));
    follow(hr_);
    refresh();
}

QWidget *AccessLockPanel::build() {
    lockSwitch_ = nullptr;
    resetButton_ = nullptr;
    QVBoxLayout *column = nullptr;
    QWidget *body = newBody(QStringLiteral("기능 잠금"), &column);
    column->addWidget(SettingsParts::faintNote(
        QStringLiteral("기본은 꺼져 있습니다. 켜면 핵심 메뉴는 비밀번호를 한 번 넣은 뒤에만 열리고, 앱을 끄면 다시 잠깁니다."), body));

    const bool enabled = hr_.accessLockEnabled();
    QVBoxLayout *rows = nullptr;
    QFrame *card = SettingsParts::card(body, &rows);
    auto *lockRow = new SwitchRow(QStringLiteral("기능 잠금 사용"),
                                  enabled ? QStringLiteral("잠긴 메뉴는 비밀번호가 필요합니다. 끄려면 관리 비밀번호가 필요합니다.")
                                          : QStringLiteral("지금은 모든 메뉴를 바로 쓸 수 있습니다."),
                                  enabled, [this](bool on) { switchLock(on); }, card);
    lockRow->setObjectName(QStringLiteral("accessLockSwitchRow"));
    lockSwitch_ = lockRow->toggle();
    rows->addWidget(lockRow);
    rows->addWidget(SettingsParts::divider(card));
    resetButton_ = new QPushButton(QStringLiteral("초기화"), card);
    resetButton_->setObjectName(QStringLiteral("accessLockResetButton"));
    resetButton_->setProperty("variant", QStringLiteral("text"));
    resetButton_->setIcon(SettingsIcons::icon(SettingsIcon::restart, AppColors::current().textMuted, 18,
                                              devicePixelRatioF()));
    connect(resetButton_, &QPushButton::clicked, this, [this] { guardedCall(this, [this] { reset(); }); });
    auto *resetRow = new QHBoxLayout;
    resetRow->setContentsMargins(8, 4, 8, 4);
    resetRow->addWidget(resetButton_);
    resetRow->addStretch(1);
    rows->addLayout(resetRow);
    column->addWidget(card);

    if (enabled) {
        addCapabilitySection(column, body);
        addPositionSection(column, body);
        addEmployeeSection(column, body);
        addPasswordSection(column, body);
    }
    return body;
}

QFrame *AccessLockPanel::sectionCard(QVBoxLayout *column, QWidget *parent, const QString &heading,
                                     const QString &note, const QString &name, QVBoxLayout **rows) {
    column->addSpacing(8);
    column->addWidget(SettingsParts::subheading(heading, parent));
    if (!note.isEmpty()) column->addWidget(SettingsParts::faintNote(note, parent));
    QFrame *card = SettingsParts::card(parent, rows);
    card->setObjectName(name);
    column->addWidget(card);
    return card;
}

void AccessLockPanel::addCapabilitySection(QVBoxLayout *column, QWidget *parent) {
    QVBoxLayout *rows = nullptr;
    QFrame *card = sectionCard(column, parent, QStringLiteral("잠글 메뉴"), QString(), QStringLiteral("lockedMenusCard"), &rows);
    const OpsDatabase::CapabilityFlags flags = hr_.store().ops().accessLockCapFlags();
    for (const QString &capability : AccessLock::capabilities()) {
        bool locked = false;
        for (const auto &[id, flag] : flags) {
            if (id == capability) locked = flag;
        }
        auto *row = new SwitchRow(AccessLock::label(capability), QString(), locked,
                                  [this, capability](bool on) { hr_.setCapabilityLocked(capability, on); }, card);
        row->setObjectName(QStringLiteral("lockCap_") + capability);
        rows->addWidget(row);
    }
}

QWidget *AccessLockPanel::expandable(const QString &key, const QString &title, const QString &subtitle,
                                     std::function<QWidget *()> body, QWidget *parent) {
    auto *row = new ExpandableRow(title, subtitle, std::move(body), expanded_.contains(key), parent);
    row->setObjectName(key);
    connect(row, &ExpandableRow::expandedChanged, this, [this, key](bool open) {
        if (open) {
            expanded_.insert(key);
        } else {
            expanded_.remove(key);
        }
    });
    return row;
}

void AccessLockPanel::addPositionSection(QVBoxLayout *column, QWidget *parent) {
    QVBoxLayout *rows = nullptr;
    QFrame *card = sectionCard(
        column, parent, QStringLiteral("직급 권한"),
        QStringLiteral("비어 있으면 관리 비밀번호로만 잠긴 메뉴를 엽니다. 허용한 직급은 그 직급 비밀번호로도 열 수 있습니다."),
        QStringLiteral("positionRightsCard"), &rows);
    if (hr_.positions().empty()) {
        rows->addWidget(emptyRow(QStringLiteral("등록된 직급이 없습니다."), card));
    }
    for (const Position &position : hr_.positions()) {
        const qint64 id = position.id;
        rows->addWidget(expandable(QStringLiteral("position_%1").arg(id), position.name, position.code,
                                   [this, id] { return positionGrants(id); }, card));
    }
}

QWidget *AccessLockPanel::positionGrants(qint64 positionId) {
    auto *grid = new QWidget;
    auto *layout = new QGridLayout(grid);
    layout->setContentsMargins(16, 0, 16, 10);
    layout->setHorizontalSpacing(16);
    OpsDatabase &ops = hr_.store().ops();
    int index = 0;
    for (const QString &capability : AccessLock::capabilities()) {
        auto *box = new QCheckBox(AccessLock::label(capability), grid);
        box->setObjectName(QStringLiteral("grant_") + capability);
        box->setChecked(ops.positionCapAllowed(positionId, capability));
        connect(box, &QCheckBox::clicked, this, [this, positionId, capability](bool on) {
            guardedCall(this, [&] { hr_.setPositionAllowed(positionId, capability, on); });
        });
        layout->addWidget(box, index / 4, index % 4);
        ++index;
    }
    return grid;
}

void AccessLockPanel::addEmployeeSection(QVBoxLayout *column, QWidget *parent) {
    QVBoxLayout *rows = nullptr;
    QFrame *card = sectionCard(
        column, parent, QStringLiteral("사원 권한"),
        QStringLiteral("직급 따름 · 허용 · 금지. 금지면 그 사원 비밀번호로는 못 엽니다. 관리 비밀번호는 엽니다."),
        QStringLiteral("employeeRightsCard"), &rows);
    const std::vector<Employee> active = hr_.store().ops().employees(QString(), QStringLiteral("ACTIVE"));
    if (active.empty()) {
        rows->addWidget(emptyRow(QStringLiteral("재직 사원이 없습니다."), card));
    }
    for (const Employee &employee : active) {
        const qint64 id = employee.id;
        const QString subtitle = employee.employeeNo + QStringLiteral(" · ") + employee.positionName.value_or(QString());
        rows->addWidget(expandable(QStringLiteral("employee_%1").arg(id), employee.name, subtitle,
                                   [this, id] { return employeeModes(id); }, card));
    }
}

QWidget *AccessLockPanel::employeeModes(qint64 employeeId) {
    auto *box = new QWidget;
    auto *layout = new QGridLayout(box);
    layout->setContentsMargins(16, 0, 16, 10);
    layout->setHorizontalSpacing(8);
    layout->setVerticalSpacing(6);
    OpsDatabase &ops = hr_.store().ops();
    int row = 0;
    for (const QString &capability : AccessLock::capabilities()) {
        layout->addWidget(SettingsParts::text(AccessLock::label(capability), box, false), row, 0);
        const std::optional<bool> stored = ops.employeeCapOverride(employeeId, capability);
        auto *group = new QButtonGroup(box);
        group->setExclusive(true);
        int column = 1;
        for (const EmployeeMode &mode : kEmployeeModes) {
            auto *chip = new QPushButton(QString::fromUtf8(mode.label), box);
            chip->setProperty("chip", true);
            chip->setCheckable(true);
            chip->setChecked(stored == mode.allowed);
            chip->setObjectName(QStringLiteral("mode_") + capability + QLatin1Char('_') + QString::number(column - 1));
            group->addButton(chip);
            const std::optional<bool> allowed = mode.allowed;
            connect(chip, &QPushButton::clicked, this, [this, employeeId, capability, allowed, stored] {
                if (allowed == stored) return;
                guardedCall(this, [&] { hr_.setEmployeeCapMode(employeeId, capability, allowed); });
            });
            layout->addWidget(chip, row, column++);
        }
        ++row;
    }
    layout->setColumnStretch(4, 1);
    return box;
}

void AccessLockPanel::addPasswordSection(QVBoxLayout *column, QWidget *parent) {
    QVBoxLayout *rows = nullptr;
    QFrame *card = sectionCard(column, parent, QStringLiteral("비밀번호"), QString(), QStringLiteral("passwordCard"), &rows);
    OpsDatabase &ops = hr_.store().ops();
    const auto tile = [&](const QString &name, const QString &title, const QString &subtitle, const QString &type,
                          const QString &id) {
        const bool set = hr_.hasAccessPassword(type, id);
        auto *row = new PasswordTile(title, subtitle, set, [this, type, id] { setPassword(type, id); },
                                     [this, type, id] { hr_.deleteAccessPassword(type, id); }, card);
        row->setObjectName(name);
        rows->addWidget(row);
    };
    // The administrator's key is guarded by itself: it is changed or deleted only by whoever knows it.
    const bool adminSet = hr_.hasAccessPassword(AccessScope::admin);
    auto *admin = new PasswordTile(
        QStringLiteral("관리 비밀번호"), QStringLiteral("모든 잠긴 메뉴의 기본 열쇠입니다."), adminSet,
        [this, adminSet] {
            if (adminSet) {
                changeAdminPassword();
            } else {
                setPassword(AccessScope::admin, QString());
            }
        },
        [this] { deleteAdminPassword(); }, card);
    admin->setObjectName(QStringLiteral("password_ADMIN"));
    rows->addWidget(admin);
    for (const QString &capability : AccessLock::capabilities()) {
        tile(QStringLiteral("password_CAP_") + capability, AccessLock::label(capability) + QStringLiteral(" 비밀번호"),
             QStringLiteral("이 메뉴만 엽니다."), AccessScope::capability, capability);
    }
    for (const Position &position : hr_.positions()) {
        const QString id = QString::number(position.id);
        tile(QStringLiteral("password_POSITION_") + id, position.name + QStringLiteral(" 직급 비밀번호"),
             QStringLiteral("이 직급에 허용된 메뉴를 엽니다."), AccessScope::position, id);
    }
    for (const Employee &employee : ops.employees(QString(), QStringLiteral("ACTIVE"))) {
        const QString id = QString::number(employee.id);
        tile(QStringLiteral("password_EMPLOYEE_") + id, employee.name + QStringLiteral(" 사원 비밀번호"),
             QStringLiteral("허용된 메뉴만 엽니다."), AccessScope::employee, id);
    }
}

void AccessLockPanel::switchLock(bool on) {
    const QPointer<AccessLockPanel> self(this);
    if (on) {
        if (hr_.hasAccessPassword(AccessScope::admin)) {
            hr_.enableAccessLock();
            return;
        }
        const std::optional<QString> password = promptAccessPassword(
            this, QStringLiteral("관리 비밀번호 설정"), true,
            QStringLiteral("잠금을 켜려면 관리 비밀번호를 정해야 합니다. 잠긴 메뉴의 기본 열쇠이며, 잠금을 끌 때도 이 비밀번호가 필요합니다."));
        if (!self) return;
        if (!password) {
            refresh();  // the switch goes back to off
            return;
        }
        try {
            hr_.enableAccessLock(*password);
        } catch (const std::exception &e) {
            if (self) {
                refresh();
                showFailure(e);
            }
        }
        return;
    }
    const std::optional<QString> password = promptAccessPassword(
        this, QStringLiteral("기능 잠금 끄기"), false,
        QStringLiteral("잠금을 끄려면 관리 비밀번호가 필요합니다. 메뉴·직급·사원 비밀번호로는 끌 수 없습니다."));
    if (!self) return;
    if (!password) {
        refresh();
        return;
    }
    if (!hr_.disableAccessLock(*password) && self) showLockError();
}

void AccessLockPanel::reset() {
    const QPointer<AccessLockPanel> self(this);
    const std::optional<QString> password = promptAccessPassword(
        this, QStringLiteral("기능 잠금 초기화"), false,
        QStringLiteral("잠금을 끄고 권한 표와 저장한 비밀번호를 모두 지웁니다. 처음과 같아집니다. 관리 비밀번호가 필요합니다."));
    if (!self || !password) return;
    if (!hr_.resetAccessLock(*password) && self) showLockError();
}

void AccessLockPanel::setPassword(const QString &scopeType, const QString &scopeId) {
    const QPointer<AccessLockPanel> self(this);
    const std::optional<QString> password = promptAccessPassword(this, QStringLiteral("비밀번호 지정"), true);
    if (!self || !password) return;
    try {
        hr_.setAccessPassword(*password, scopeId, scopeType);
    } catch (const std::exception &e) {
        if (self) showFailure(e);
    }
}

void AccessLockPanel::changeAdminPassword() {
    const QPointer<AccessLockPanel> self(this);
    const std::optional<QString> current =
        promptAccessPassword(this, QStringLiteral("관리 비밀번호 확인"), false,
                             QStringLiteral("관리 비밀번호를 바꾸려면 지금 관리 비밀번호를 넣으세요."));
    if (!self || !current) return;
    if (!hr_.confirmAdminPassword(*current)) {
        if (self) showLockError();
        return;
    }
    const std::optional<QString> next = promptAccessPassword(this, QStringLiteral("비밀번호 지정"), true);
    if (!self || !next) return;
    try {
        if (!hr_.replaceAdminPassword(*current, *next) && self) showLockError();
    } catch (const std::exception &e) {
        if (self) showFailure(e);
    }
}

void AccessLockPanel::deleteAdminPassword() {
    const QPointer<AccessLockPanel> self(this);
    const std::optional<QString> current =
        promptAccessPassword(this, QStringLiteral("관리 비밀번호 삭제"), false,
                             QStringLiteral("관리 비밀번호를 지우려면 지금 관리 비밀번호를 넣으세요."));
    if (!self || !current) return;
    if (!hr_.deleteAdminPassword(*current) && self) showLockError();
}

void AccessLockPanel::showLockError() {
    MessageBar::show(this, hr_.lockError().value_or(QStringLiteral("관리 비밀번호가 올바르지 않습니다.")));
}

void AccessLockPanel::showFailure(const std::exception &e) { MessageBar::show(this, errorText(e)); }
