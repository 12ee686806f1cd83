/*
 * Builds the settings panel that locks menus behind passwords and passes the user's actions to
 * HrController. build() makes the widgets from the stored state and adds the sections for menus,
 * positions, employees and passwords while the lock is on. The controller's change signal leads to
 * followChange(), which either rebuilds the panel or updates its rows in place. To decide that,
 * the panel remembers what is on screen in its widget pointers, shownEnabled_ and shownPasswords_.
 * Actions that need a password ask for it in a dialog, then call the controller and show a refusal
 * in the message bar.
 */
#include "ui/settings/access_lock_panel.h"

#include "db/ops_database.h"
#include "models/employee.h"
#include "models/position.h"
#include "models/stored_codes.h"
#include "services/access/access_lock.h"
#include "db/hr_store.h"
#include "state/hr_controller.h"
#include "theme/app_colors.h"
#include "ui/components/guarded_call.h"
#include "ui/components/message_bar.h"
#include "ui/components/access_password_dialog.h"
#include "ui/settings/expandable_row.h"
#include "ui/settings/lock_scope_list.h"
#include "ui/settings/password_tile.h"
#include "ui/components/settings_icons.h"
#include "ui/settings/settings_parts.h"
#include "ui/settings/switch_row.h"
#include "ui/components/toggle_switch.h"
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

// One choice for an employee and a menu. No value means the employee has no rule of their own and
// follows the position; true and false are rules set for that employee.
struct EmployeeMode {
    const char *label;
    std::optional<bool> allowed;
};

// The order is that of the chips on screen, and the index also ends up in their object names, from
// 0 to 2.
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

// The panel is the context object of the connection, so the signal stops reaching it once it is
// destroyed. The refresh() at the end asks for the first body.
AccessLockPanel::AccessLockPanel(HrController &hr, QWidget *parent)
    : RebuiltPanel(parent), hr_(hr) {
    setObjectName(QStringLiteral("accessLockPanel"));
    connect(&hr_, &HrController::changed, this,
            [this] { guardedCall(this, [this] { followChange(); }); });
    refresh();
}

// The section pointers are null while the lock is off, so in that state a change leads to a
// rebuild. With the lock on, a rebuild happens when the stored lock state differs from the one on
// screen.
void AccessLockPanel::followChange() {
    // Switching the lock changes the whole panel; anything else changes rows in place, so the
    // page keeps its scroll position and the unfolded rows stay open.
    if (lockSwitch_ == nullptr || positions_ == nullptr || employees_ == nullptr ||
        passwordRows_ == nullptr || hr_.store().ops().accessLockEnabled() != shownEnabled_) {
        refresh();
        return;
    }
    // A refused switch-off leaves the lock on: the switch goes back.
    lockSwitch_->setChecked(shownEnabled_);
    const OpsDatabase::CapabilityFlags flags = hr_.store().ops().accessLockCapFlags();
    for (const auto &[capability, locked] : flags) {
        // value() gives a null pointer for a stored menu that has no row here, and such an entry
        // is skipped.
        if (SwitchRow *row = capabilityRows_.value(capability)) {
            row->toggle()->setChecked(locked);
        }
    }
    fillPasswordRows();
    // positionRows() also refills positionNames_, which scopeBody() reads for its password titles.
    // The rows are therefore set before the open ones are refreshed; the employee list below
    // depends on the same order.
    positions_->setRows(positionRows());
    positions_->refreshOpenRows();
    employees_->setRows(employeeRows());
    employees_->refreshOpenRows();
}

QWidget *AccessLockPanel::build() {
    // Cleared first because the pointers refer to widgets of the previous body. Those belonging to
    // the sections stay null when the lock is off, and followChange() relies on that.
    lockSwitch_ = nullptr;
    resetButton_ = nullptr;
    positions_ = nullptr;
    employees_ = nullptr;
    passwordRows_ = nullptr;
    capabilityRows_.clear();
    QVBoxLayout *column = nullptr;
    QWidget *body = newBody(QStringLiteral("기능 잠금"), &column);
    column->addWidget(SettingsParts::faintNote(
        QStringLiteral("기본은 꺼져 있습니다. 켜면 핵심 메뉴는 비밀번호를 한 번 넣은 뒤에만 "
                       "열리고, 앱을 끄면 다시 잠깁니다."),
        body));

    // Read once, so the switch, its text and the choice of sections agree. The copy in
    // shownEnabled_ is what followChange() later compares with the store.
    const bool enabled = hr_.store().ops().accessLockEnabled();
    shownEnabled_ = enabled;
    QVBoxLayout *rows = nullptr;
    QFrame *card = SettingsParts::card(body, &rows);
    // The switch starts from the stored state. A flip goes to switchLock(), where it can still be
    // cancelled or refused, so the switch position alone does not prove that the lock has changed.
    auto *lockRow = new SwitchRow(
        QStringLiteral("기능 잠금 사용"),
        enabled ? QStringLiteral(
                      "잠긴 메뉴는 비밀번호가 필요합니다. 끄려면 관리 비밀번호가 필요합니다.")
                : QStringLiteral("지금은 모든 메뉴를 바로 쓸 수 있습니다."),
        enabled, [this](bool on) { switchLock(on); }, card);
    lockRow->setObjectName(QStringLiteral("accessLockSwitchRow"));
    lockSwitch_ = lockRow->toggle();
    rows->addWidget(lockRow);
    rows->addWidget(SettingsParts::divider(card));
    resetButton_ = new QPushButton(QStringLiteral("초기화"), card);
    resetButton_->setObjectName(QStringLiteral("accessLockResetButton"));
    resetButton_->setProperty("variant", QStringLiteral("text"));
    resetButton_->setIcon(SettingsIcons::icon(SettingsIcon::restart, AppColors::current().textMuted,
                                              18, devicePixelRatioF()));
    connect(resetButton_, &QPushButton::clicked, this,
            [this] { guardedCall(this, [this] { reset(); }); });
    auto *resetRow = new QHBoxLayout;
    resetRow->setContentsMargins(8, 4, 8, 4);
    resetRow->addWidget(resetButton_);
    resetRow->addStretch(1);
    rows->addLayout(resetRow);
    column->addWidget(card);

    // Without the lock its rights and passwords have no rows here; they appear with the rebuild
    // that follows switching it on.
    if (enabled) {
        addCapabilitySection(column, body);
        addPositionSection(column, body);
        addEmployeeSection(column, body);
        addPasswordSection(column, body);
    }
    return body;
}

// Adds a heading, a note if there is one, and a named card to the column. The caller gets two
// things back: the card, to be the parent of its row widgets, and through rows the layout inside
// the card, to place them in.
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
    QFrame *card = sectionCard(column, parent, QStringLiteral("잠글 메뉴"), QString(),
                               QStringLiteral("lockedMenusCard"), &rows);
    const OpsDatabase::CapabilityFlags flags = hr_.store().ops().accessLockCapFlags();
    for (const QString &capability : AccessLock::capabilities()) {
        // The menus come from AccessLock and the flags from the store. A menu without a stored
        // flag is shown as not locked.
        bool locked = false;
        for (const auto &[id, flag] : flags) {
            if (id == capability) locked = flag;
        }
        auto *row = new SwitchRow(
            AccessLock::label(capability), QString(), locked,
            [this, capability](bool on) { hr_.setCapabilityLocked(capability, on); }, card);
        row->setObjectName(QStringLiteral("lockCap_") + capability);
        // Kept by menu, so followChange() can set the switch without building the row again.
        capabilityRows_.insert(capability, row);
        rows->addWidget(row);
    }
}

namespace {

QString passwordNote(bool set) { return set ? QStringLiteral("비밀번호 지정됨") : QString(); }

// Puts the dot between two texts when both are there; if one is empty, the other comes back
// unchanged.
QString joined(const QString &first, const QString &second) {
    if (first.isEmpty()) return second;
    if (second.isEmpty()) return first;
    return first + QStringLiteral(" · ") + second;
}

// Reads the number behind the prefix: "position_12" with "position_" gives 12. Another prefix or a
// rest that is not a number gives no value, which lets scopeBody() try the next kind of key.
std::optional<qint64> idOf(const QString &key, const QString &prefix) {
    if (!key.startsWith(prefix)) return std::nullopt;
    bool ok = false;
    const qint64 id = key.mid(prefix.size()).toLongLong(&ok);
    return ok ? std::optional<qint64>(id) : std::nullopt;
}

// The prefixes keep position 3 and employee 3 apart, since both lists are given the same expanded_
// and send their keys to the same scopeBody().
const QString kPositionKey = QStringLiteral("position_");
const QString kEmployeeKey = QStringLiteral("employee_");

}  // namespace

// The ids that have a password are fetched in one call and looked up for each position, instead of
// asking the store once per row.
std::vector<LockScopeRow> AccessLockPanel::positionRows() {
    const QSet<QString> withPassword = hr_.store().ops().accessLock().accessPasswordScopeIds(
        QString::fromLatin1(AccessScope::position));
    std::vector<LockScopeRow> rows;
    // Filled anew along with the rows, so a renamed position gets its new name and a removed one
    // does not linger.
    positionNames_.clear();
    for (const Position &position : hr_.positions()) {
        const QString id = QString::number(position.id);
        positionNames_.insert(position.id, position.name);
        // The position's name, never its stored code.
        rows.push_back({kPositionKey + id, position.name, passwordNote(withPassword.contains(id))});
    }
    return rows;
}

// Lists the employees with active status. The line under the name joins the employee number, the
// position and the password note, for example "1001 · 대리 · 비밀번호 지정됨". employeeNames_ is refilled
// on the way, as the position names are in positionRows().
std::vector<LockScopeRow> AccessLockPanel::employeeRows() {
    const OpsDatabase &ops = hr_.store().ops();
    const QSet<QString> withPassword =
        ops.accessLock().accessPasswordScopeIds(QString::fromLatin1(AccessScope::employee));
    std::vector<LockScopeRow> rows;
    employeeNames_.clear();
    for (const Employee &employee :
         ops.employees(QString(), QString::fromLatin1(EmploymentStatus::active))) {
        const QString id = QString::number(employee.id);
        employeeNames_.insert(employee.id, employee.name);
        const QString subtitle =
            employee.employeeNo + QStringLiteral(" · ") + employee.positionName.value_or(QString());
        rows.push_back({kEmployeeKey + id, employee.name,
                        joined(subtitle, passwordNote(withPassword.contains(id)))});
    }
    return rows;
}

// Makes what an unfolded row shows: the rights first, then the password tile for the same position
// or employee. The widget is returned without a parent, so the caller has to take it over. A key
// of neither kind gives an empty body.
QWidget *AccessLockPanel::scopeBody(const QString &key) {
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    const OpsDatabase &ops = hr_.store().ops();
    if (const std::optional<qint64> position = idOf(key, kPositionKey)) {
        const QString id = QString::number(*position);
        column->addWidget(positionGrants(*position));
        column->addWidget(
            passwordTile(QStringLiteral("password_POSITION_") + id,
                         positionNames_.value(*position) + QStringLiteral(" 직급 비밀번호"),
                         QStringLiteral("이 직급에 허용된 메뉴를 엽니다."), AccessScope::position,
                         id, ops.hasAccessPassword(AccessScope::position, id), body));
    } else if (const std::optional<qint64> employee = idOf(key, kEmployeeKey)) {
        const QString id = QString::number(*employee);
        column->addWidget(employeeModes(*employee));
        column->addWidget(
            passwordTile(QStringLiteral("password_EMPLOYEE_") + id,
                         employeeNames_.value(*employee) + QStringLiteral(" 사원 비밀번호"),
                         QStringLiteral("허용된 메뉴만 엽니다."), AccessScope::employee, id,
                         ops.hasAccessPassword(AccessScope::employee, id), body));
    }
    return body;
}

void AccessLockPanel::addPositionSection(QVBoxLayout *column, QWidget *parent) {
    QVBoxLayout *rows = nullptr;
    QFrame *card = sectionCard(column, parent, QStringLiteral("직급 권한"),
                               QStringLiteral("비어 있으면 관리 비밀번호로만 잠긴 메뉴를 엽니다. "
                                              "허용한 직급은 그 직급 비밀번호로도 열 수 있습니다."),
                               QStringLiteral("positionRightsCard"), &rows);
    positions_ =
        new LockScopeList([this](const QString &key) { return scopeBody(key); }, expanded_, card);
    positions_->setObjectName(QStringLiteral("positionRows"));
    positions_->setRows(positionRows());
    // Asked after setRows(), because the list is empty until then.
    if (positions_->rows().empty()) {
        rows->addWidget(emptyRow(QStringLiteral("등록된 직급이 없습니다."), card));
    }
    rows->addWidget(positions_);
}

// Shows one box per menu for this position, ticked when the store allows it. A click is stored at
// once; there is no separate save step.
QWidget *AccessLockPanel::positionGrants(qint64 positionId) {
    auto *grid = new QWidget;
    auto *layout = new QGridLayout(grid);
    layout->setContentsMargins(16, 0, 16, 10);
    layout->setHorizontalSpacing(16);
    const OpsDatabase &ops = hr_.store().ops();
    int index = 0;
    for (const QString &capability : AccessLock::capabilities()) {
        auto *box = new QCheckBox(AccessLock::label(capability), grid);
        box->setObjectName(QStringLiteral("grant_") + capability);
        box->setChecked(ops.positionCapAllowed(positionId, capability));
        // Uses clicked and not toggled, so setting the box from code does not write to the store;
        // a click by the user does.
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
    QFrame *card = sectionCard(column, parent, QStringLiteral("사원 권한"),
                               QStringLiteral("직급 따름 · 허용 · 금지. 금지면 그 사원 "
                                              "비밀번호로는 못 엽니다. 관리 비밀번호는 엽니다."),
                               QStringLiteral("employeeRightsCard"), &rows);
    employees_ =
        new LockScopeList([this](const QString &key) { return scopeBody(key); }, expanded_, card);
    employees_->setObjectName(QStringLiteral("employeeRows"));
    employees_->setRows(employeeRows());
    if (employees_->rows().empty()) {
        rows->addWidget(emptyRow(QStringLiteral("재직 사원이 없습니다."), card));
    }
    rows->addWidget(employees_);
}

// Lays out one line per menu, with the label in column 0 and the three mode chips in columns 1 to
// 3. The empty column 4 takes the spare width, so the chips stay next to their label.
QWidget *AccessLockPanel::employeeModes(qint64 employeeId) {
    auto *box = new QWidget;
    auto *layout = new QGridLayout(box);
    layout->setContentsMargins(16, 0, 16, 10);
    layout->setHorizontalSpacing(8);
    layout->setVerticalSpacing(6);
    const OpsDatabase &ops = hr_.store().ops();
    int row = 0;
    for (const QString &capability : AccessLock::capabilities()) {
        layout->addWidget(SettingsParts::text(AccessLock::label(capability), box, false), row, 0);
        const std::optional<bool> stored = ops.employeeCapOverride(employeeId, capability);
        // One group per menu, so picking a chip releases the others on its own line and leaves the
        // other menus alone.
        auto *group = new QButtonGroup(box);
        group->setExclusive(true);
        int column = 1;
        for (const EmployeeMode &mode : kEmployeeModes) {
            auto *chip = new QPushButton(QString::fromUtf8(mode.label), box);
            chip->setProperty("chip", true);
            chip->setCheckable(true);
            // Two optionals without a value compare equal, so an employee with no rule gets the
            // first chip checked. The three modes cover the possible values, so exactly one chip
            // matches.
            chip->setChecked(stored == mode.allowed);
            chip->setObjectName(QStringLiteral("mode_") + capability + QLatin1Char('_') +
                                QString::number(column - 1));
            group->addButton(chip);
            const std::optional<bool> allowed = mode.allowed;
            connect(chip, &QPushButton::clicked, this,
                    [this, employeeId, capability, allowed, stored] {
                        // stored is the value from when the chips were built. Clicking the chip
                        // that already applies writes nothing.
                        if (allowed == stored) return;
                        guardedCall(
                            this, [&] { hr_.setEmployeeCapMode(employeeId, capability, allowed); });
                    });
            layout->addWidget(chip, row, column++);
        }
        ++row;
    }
    layout->setColumnStretch(4, 1);
    return box;
}

// Serves positions, employees and single menus, whose passwords are set and deleted without asking
// for the present one. The administrator's tile is built in fillPasswordRows() because it does
// ask.
PasswordTile *AccessLockPanel::passwordTile(const QString &name, const QString &title,
                                            const QString &subtitle, const QString &type,
                                            const QString &id, bool set, QWidget *parent) {
    // Type and id are captured by value: the parameters are references and may end with this call,
    // while the tile keeps its callbacks.
    auto *tile = new PasswordTile(
        title, subtitle, set, [this, type, id] { setPassword(type, id); },
        [this, type, id] { hr_.deleteAccessPassword(type, id); }, parent);
    tile->setObjectName(name);
    return tile;
}

void AccessLockPanel::addPasswordSection(QVBoxLayout *column, QWidget *parent) {
    QVBoxLayout *rows = nullptr;
    QFrame *card = sectionCard(
        column, parent, QStringLiteral("비밀번호"),
        QStringLiteral(
            "직급·사원 비밀번호는 위의 직급 권한과 사원 권한에서 그 줄을 펼쳐 정합니다."),
        QStringLiteral("passwordCard"), &rows);
    // The tiles get a container of their own, so fillPasswordRows() can empty and refill it
    // without touching the rest of the card.
    passwordRows_ = new QWidget(card);
    passwordColumn_ = new QVBoxLayout(passwordRows_);
    passwordColumn_->setContentsMargins(0, 0, 0, 0);
    passwordColumn_->setSpacing(0);
    rows->addWidget(passwordRows_);
    fillPasswordRows();
}

void AccessLockPanel::fillPasswordRows() {
    // Nine rows at most: the administrator's and one per screen, read in two queries; built
    // again only when a password came or went.
    const OpsDatabase &ops = hr_.store().ops();
    const QSet<QString> capabilityPasswords =
        ops.accessLock().accessPasswordScopeIds(QString::fromLatin1(AccessScope::capability));
    const bool adminSet = ops.hasAccessPassword(AccessScope::admin);
    QStringList state(capabilityPasswords.begin(), capabilityPasswords.end());
    // A set has no fixed order, so the ids are sorted before they are compared. The
    // administrator's entry goes in front afterwards and so always sits first, which makes two
    // lists equal exactly when the same passwords are set.
    state.sort();
    state.prepend(adminSet ? QString::fromLatin1(AccessScope::admin) : QString());
    // The count matters after a rebuild: shownPasswords_ may still equal the new state from
    // before, but the new column is empty and has to be filled.
    if (passwordColumn_->count() > 0 && state == shownPasswords_) {
        return;
    }
    shownPasswords_ = state;
    // takeAt() hands the item over, so it is deleted here. Deleting the item does not delete its
    // widget, which is dealt with separately.
    while (QLayoutItem *item = passwordColumn_->takeAt(0)) {
        if (QWidget *old = item->widget()) {
            // Its button may be the one whose click asked for this.
            old->hide();
            // Without a parent the old tile is no longer found among the panel's children,
            // although it lives on until the event loop deletes it.
            old->setParent(nullptr);
            old->deleteLater();
        }
        delete item;
    }
    // The administrator's key is guarded by itself: it is changed or deleted only by whoever knows
    // it.
    auto *admin = new PasswordTile(
        QStringLiteral("관리 비밀번호"), QStringLiteral("모든 잠긴 메뉴의 기본 열쇠입니다."),
        adminSet,
        [this, adminSet] {
            // The flag dates from when the tile was built. It stays right because it is part of
            // the compared state, so a change builds a new tile. With a password set the present
            // one must be given first; without one there is nothing to confirm.
            if (adminSet) {
                changeAdminPassword();
            } else {
                setPassword(AccessScope::admin, QString());
            }
        },
        [this] { deleteAdminPassword(); }, passwordRows_);
    admin->setObjectName(QStringLiteral("password_ADMIN"));
    passwordColumn_->addWidget(admin);
    for (const QString &capability : AccessLock::capabilities()) {
        passwordColumn_->addWidget(
            passwordTile(QStringLiteral("password_CAP_") + capability,
                         AccessLock::label(capability) + QStringLiteral(" 비밀번호"),
                         QStringLiteral("이 메뉴만 엽니다."), AccessScope::capability, capability,
                         capabilityPasswords.contains(capability), passwordRows_));
    }
}

// Switching on needs an administrator password to exist: if one is stored the lock goes on at
// once, otherwise the user is asked for one, which is stored with the lock. Switching off asks for
// the password each time. The dialogs can outlive the panel, so self is checked after them.
void AccessLockPanel::switchLock(bool on) {
    const QPointer<AccessLockPanel> self(this);
    if (on) {
        if (hr_.store().ops().hasAccessPassword(AccessScope::admin)) {
            hr_.enableAccessLock();
            return;
        }
        const std::optional<QString> password = promptAccessPassword(
            this, QStringLiteral("관리 비밀번호 설정"), true,
            QStringLiteral("잠금을 켜려면 관리 비밀번호를 정해야 합니다. 잠긴 메뉴의 기본 "
                           "열쇠이며, 잠금을 끌 때도 이 비밀번호가 필요합니다."));
        if (!self) return;
        if (!password) {
            refresh();  // the switch goes back to off
            return;
        }
        try {
            hr_.enableAccessLock(*password);
        } catch (const std::exception &e) {
            if (self) {
                // The user has already flipped the switch, so the body is built again from the
                // store before the message tells what failed.
                refresh();
                showFailure(e);
            }
        }
        return;
    }
    const std::optional<QString> password =
        promptAccessPassword(this, QStringLiteral("기능 잠금 끄기"), false,
                             QStringLiteral("잠금을 끄려면 관리 비밀번호가 필요합니다. "
                                            "메뉴·직급·사원 비밀번호로는 끌 수 없습니다."));
    if (!self) return;
    // Cancelled: the lock is still on, and the rebuild puts the switch back to match.
    if (!password) {
        refresh();
        return;
    }
    // The controller is called first and self is looked at afterwards, because the call itself may
    // change or remove the panel. A result of false means the password was refused.
    if (!hr_.disableAccessLock(*password) && self) showLockError();
}

void AccessLockPanel::reset() {
    const QPointer<AccessLockPanel> self(this);
    const std::optional<QString> password = promptAccessPassword(
        this, QStringLiteral("기능 잠금 초기화"), false,
        QStringLiteral("잠금을 끄고 권한 표와 저장한 비밀번호를 모두 지웁니다. 처음과 같아집니다. "
                       "관리 비밀번호가 필요합니다."));
    // Cancelling needs no rebuild here: the reset button, unlike the switch, has no state to put
    // back.
    if (!self || !password) return;
    if (!hr_.resetAccessLock(*password) && self) showLockError();
}

// Asks for a new password and stores it for one scope: the administrator, a menu, a position or an
// employee. The administrator's scope comes with an empty id.
void AccessLockPanel::setPassword(const QString &scopeType, const QString &scopeId) {
    const QPointer<AccessLockPanel> self(this);
    const std::optional<QString> password =
        promptAccessPassword(this, QStringLiteral("비밀번호 지정"), true);
    if (!self || !password) return;
    try {
        // The controller takes the id before the type, the other way round from this method. Both
        // are strings, so the compiler would not notice if they were swapped.
        hr_.setAccessPassword(*password, scopeId, scopeType);
    } catch (const std::exception &e) {
        if (self) showFailure(e);
    }
}

// Uses two dialogs, one for the present password and one for the new. Cancelling either of them
// leaves the stored password as it was, since nothing is replaced until both are there.
void AccessLockPanel::changeAdminPassword() {
    const QPointer<AccessLockPanel> self(this);
    const std::optional<QString> current = promptAccessPassword(
        this, QStringLiteral("관리 비밀번호 확인"), false,
        QStringLiteral("관리 비밀번호를 바꾸려면 지금 관리 비밀번호를 넣으세요."));
    if (!self || !current) return;
    // Asked before the new one, so nobody types a new password only to be refused.
    if (!hr_.confirmAdminPassword(*current)) {
        if (self) showLockError();
        return;
    }
    const std::optional<QString> next =
        promptAccessPassword(this, QStringLiteral("비밀번호 지정"), true);
    if (!self || !next) return;
    try {
        // The present password is passed again and can be refused here too. A refusal comes back
        // as false and shows the lock error, while a failure arrives as an exception and shows its
        // own text.
        if (!hr_.replaceAdminPassword(*current, *next) && self) showLockError();
    } catch (const std::exception &e) {
        if (self) showFailure(e);
    }
}

// Works in one step: the password that is typed goes straight into the delete call, which refuses
// with false when it does not accept it.
void AccessLockPanel::deleteAdminPassword() {
    const QPointer<AccessLockPanel> self(this);
    const std::optional<QString> current = promptAccessPassword(
        this, QStringLiteral("관리 비밀번호 삭제"), false,
        QStringLiteral("관리 비밀번호를 지우려면 지금 관리 비밀번호를 넣으세요."));
    if (!self || !current) return;
    if (!hr_.deleteAdminPassword(*current) && self) showLockError();
}

// Shows the controller's own reason when it has one; otherwise the text says that the
// administrator password is not correct.
void AccessLockPanel::showLockError() {
    MessageBar::show(
        this, hr_.lockError().value_or(QStringLiteral("관리 비밀번호가 올바르지 않습니다.")));
}

// For exceptions, whose text comes from errorText(); refusals that return false go to
// showLockError() instead.
void AccessLockPanel::showFailure(const std::exception &e) { MessageBar::show(this, errorText(e)); }
