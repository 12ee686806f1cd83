#pragma once

#include "models/employee_bundle.h"
#include "models/fixed_allowance_amount.h"
#include "ui/components/shell_context.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QWidget>

#include <functional>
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

// The employee form "사원 등록" / "사원 상세": the operations record, the tax-relief facts and,
// behind "표시", the personal data of the vault (identity, contact, pay account, wage terms).
// One save hands everything to the holder; hidden personal data are saved as loaded, and the
// stored values of fields the form does not show are kept.
class EmployeeEditorScreen : public QWidget {
    Q_OBJECT

public:
    EmployeeEditorScreen(const ShellContext &context, std::optional<qint64> employeeId,
                         QWidget *parent = nullptr);

    // The text field of a label as shown ("사번", "주민등록번호" …); null for an unknown label.
    QLineEdit *field(const QString &label) const { return fields_.value(label); }
    InputFrame *frame(const QString &label) const { return frames_.value(label); }
    DateField *dateField(const QString &label) const { return dates_.value(label); }
    QComboBox *dropdown(const QString &label) const { return dropdowns_.value(label); }
    QCheckBox *taxSwitch(const QString &label) const { return switches_.value(label); }
    QPushButton *saveButton() const { return save_; }
    QPushButton *sensitiveButton() const { return sensitiveButton_; }
    QWidget *sensitiveSection() const { return sensitive_; }
    FixedAllowanceSection *fixedAllowances() const { return fixed_; }
    bool sensitiveShown() const { return showSensitive_; }

    // Validates, saves and closes; a refused save keeps the page and its input.
    void save();
    void setSensitiveShown(bool shown);

    // The day a new wage term starts from and the default resignation date; today unless a test
    // fixes it.
    std::function<QDate()> today;

private:
    QLineEdit *addText(QGridLayout *grid, int index, const QString &label,
                       const QString &text = QString(), bool digits = false);
    DateField *addDate(QGridLayout *grid, int index, const QString &label, bool allowClear,
                       bool required);
    QComboBox *addDropdown(QGridLayout *grid, int index, const QString &label);
    QCheckBox *addSwitch(class QVBoxLayout *column, const QString &title, const QString &subtitle);
    void load();
    void fillBanks(const QString &code);
    void syncResignVisibility();
    bool validate();
    QString text(const QString &label) const;

    ShellContext context_;
    std::optional<qint64> employeeId_;
    // What was read for a stored employee; the save keeps what the form does not show from it.
    std::optional<EmployeeBundle> stored_;
    QList<FixedAllowanceAmount> storedFixed_;
    QString bankName_;
    bool showSensitive_ = false;
    QHash<QString, QLineEdit *> fields_;
    QHash<QString, InputFrame *> frames_;
    QHash<QString, DateField *> dates_;
    QHash<QString, QComboBox *> dropdowns_;
    QHash<QString, QCheckBox *> switches_;
    QLabel *title_ = nullptr;
    QPushButton *save_ = nullptr;
    QPushButton *sensitiveButton_ = nullptr;
    QWidget *sensitive_ = nullptr;
    QLabel *hiddenNote_ = nullptr;
    QLabel *baseNote_ = nullptr;
    FixedAllowanceSection *fixed_ = nullptr;
};
