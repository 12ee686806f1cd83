#pragma once

#include "models/approval_draft.h"
#include "models/employee.h"

#include <QDialog>

#include <optional>
#include <vector>

class ChoicePicker;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;

// "결재 요청": a new approval document filed in an employee's name. The author starts on the
// chosen employee, the approver on the second active employee (the first when alone).
class ApprovalRequestDialog : public QDialog {
    Q_OBJECT

public:
    ApprovalRequestDialog(const std::vector<Employee> &active, std::optional<qint64> chosen,
                          QWidget *parent = nullptr);

    QLineEdit *titleField() const { return title_; }
    QComboBox *docTypeField() const { return docType_; }
    QComboBox *categoryField() const { return category_; }
    ChoicePicker *authorField() const { return author_; }
    ChoicePicker *approverField() const { return approver_; }
    QComboBox *referenceField() const { return reference_; }
    QComboBox *priorityField() const { return priority_; }
    QPlainTextEdit *bodyField() const { return body_; }

    // None when the trimmed title is blank: such a request files nothing.
    std::optional<ApprovalDraft> draft() const;

private:
    QLineEdit *title_;
    QComboBox *docType_;
    QComboBox *category_;
    ChoicePicker *author_;
    ChoicePicker *approver_;
    QComboBox *reference_;
    QComboBox *priority_;
    QPlainTextEdit *body_;
};
