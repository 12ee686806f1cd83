#pragma once

#include "models/employee_bundle.h"
#include "models/fixed_allowance_amount.h"
#include "ui/components/shell_context.h"
#include "ui/people/employee_field.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <functional>
#include <map>
#include <optional>

class DateField;
class FixedAllowanceSection;
class InputFrame;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

// The employee form "사원 등록" / "사원 상세": the operations record, the tax-relief facts and,
// behind "표시", the personal data of the vault (identity, contact, pay account, wage terms).
// One save hands everything to the holder; hidden personal data are saved as loaded, and the
// stored values of fields the form does not show are kept.
class EmployeeEditorScreen : public QWidget {
    Q_OBJECT

public:
    using Field = EmployeeField;

    EmployeeEditorScreen(const ShellContext &context, std::optional<qint64> employeeId,
                         QWidget *parent = nullptr);

    // The input of a field; null when the field is of another kind.
    QLineEdit *textField(Field field) const;
    DateField *dateField(Field field) const;
    QComboBox *dropdown(Field field) const;
    QCheckBox *toggle(Field field) const;
    // The labelled frame of a text, date or drop-down field, which shows its "필수".
    InputFrame *frame(Field field) const;

    QPushButton *saveButton() const { return save_; }
    QPushButton *sensitiveButton() const { return sensitiveButton_; }
    QWidget *sensitiveSection() const { return sensitive_; }
    FixedAllowanceSection *fixedAllowances() const { return fixed_; }
    bool sensitiveShown() const { return showSensitive_; }

    // Validates, saves and closes; a refused save keeps the page and its input.
    void save();
    void setSensitiveShown(bool shown);

    // The resignation date of a status 퇴직 without one and the hire date of a new form (read
    // while the form is built); today unless a test fixes it.
    std::function<QDate()> today;

private:
    void buildAppBar(QVBoxLayout *outer);
    void buildOrganisation(QVBoxLayout *column);
    void buildTaxRelief(QVBoxLayout *column);
    void buildPersonal(QVBoxLayout *column);
    // The fields of one section into its grid, three to a row, each hidden field kept off it.
    void addFields(EmployeeFormSection section, QGridLayout *grid);
    void addToggles(QVBoxLayout *column);
    QWidget *addField(const EmployeeFieldRow &row, QWidget *parent);

    void load();
    void fillBanks(const QString &code);
    void syncResignVisibility();
    bool validate();
    // The message under 소정 근로시간(주) or 소정 근로일수(주) when it holds no usable week.
    QString weekError(Field field) const;
    QString value(Field field) const;
    void setValue(Field field, const QString &text);
    bool isOn(Field field) const;
    QVariant choice(Field field) const;

    ShellContext context_;
    std::optional<qint64> employeeId_;
    PayrollRates rates_;
    // What was read for a stored employee; the save keeps what the form does not show from it.
    std::optional<EmployeeBundle> stored_;
    // The stored wage term the form shows and a save edits; none for a first term.
    std::optional<SalaryTerm> shownTerm_;
    // The hire date 계약 시작일 last followed.
    QString followedHire_;
    QList<FixedAllowanceAmount> storedFixed_;
    QString bankName_;
    bool showSensitive_ = false;
    // A date field is its own frame; a text or drop-down field sits in one; a switch has none.
    std::map<Field, QWidget *> widgets_;
    QLabel *title_ = nullptr;
    QPushButton *save_ = nullptr;
    QPushButton *sensitiveButton_ = nullptr;
    QWidget *sensitive_ = nullptr;
    QVBoxLayout *sensitiveColumn_ = nullptr;
    QLabel *hiddenNote_ = nullptr;
    QLabel *baseNote_ = nullptr;
    FixedAllowanceSection *fixed_ = nullptr;
};
