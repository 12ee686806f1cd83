/*
 * Collects the fields of a new approval request and turns them into an ApprovalDraft on demand.
 * The drop-downs show labels but carry the stored codes as item data, and draft() reads that data
 * back, so label wording can change without touching what is filed. The dialog saves nothing
 * itself: its caller asks for the draft and files it.
 */
#include "ui/work_docs/approval_request_dialog.h"

#include "models/code_labels.h"
#include "models/stored_codes.h"
#include "ui/components/choice_picker.h"
#include "ui/components/multi_line_field.h"
#include "ui/work_docs/form_dialog_buttons.h"
#include "ui/work_docs/approval_cards.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// Fills a drop-down with one entry per code, the label as text and the code as data. It is a
// template so that any iterable of code strings and any callable from code to text will do. The
// initial code must be among the codes, since findData gives -1 otherwise and the box would start
// with nothing selected.
template <typename Codes, typename Label>
QComboBox *codeBox(const Codes &codes, const char *initial, Label label, QWidget *parent) {
    auto *box = new QComboBox(parent);
    for (const char *code : codes)
        box->addItem(label(QString::fromLatin1(code)), QString::fromLatin1(code));
    box->setCurrentIndex(box->findData(QString::fromLatin1(initial)));
    return box;
}

}  // namespace

ApprovalRequestDialog::ApprovalRequestDialog(const std::vector<Employee> &active,
                                             std::optional<qint64> chosen, QWidget *parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("approvalRequestDialog"));
    setWindowTitle(QStringLiteral("결재 요청"));
    auto *form = new QFormLayout;
    title_ = new QLineEdit(this);
    docType_ =
        codeBox(ApprovalDocType::values, ApprovalDocType::purchase, &approvalDocTypeLabel, this);
    category_ = codeBox(ApprovalCategory::values, ApprovalCategory::general,
                        &ApprovalCards::categoryLabel, this);
    priority_ = codeBox(ApprovalPriority::values, ApprovalPriority::normal,
                        &ApprovalCards::priorityLabel, this);

    QList<ChoicePicker::Choice> people;
    for (const Employee &employee : active) people.append({employee.id, employee.name});
    // With active ids 7 and 9 and nobody chosen, the author starts on 7 and the approver on 9;
    // with 7 alone, both start on 7. An empty list leaves both without a starting value.
    const std::optional<qint64> first =
        active.empty() ? std::nullopt : std::optional<qint64>(active.front().id);
    const std::optional<qint64> second =
        active.size() > 1 ? std::optional<qint64>(active[1].id) : first;
    author_ = new ChoicePicker(QString(), this);
    author_->setChoices(people, chosen ? chosen : first);
    approver_ = new ChoicePicker(QString(), this);
    approver_->setChoices(people, second);
    reference_ = new QComboBox(this);
    // This entry carries no item data, which is how draft() tells "no reference" from an employee.
    reference_->addItem(QStringLiteral("없음"));
    for (const Employee &employee : active) reference_->addItem(employee.name, employee.id);

    body_ = new MultiLineField(QString(), 3, this);

    form->addRow(QStringLiteral("제목"), title_);
    form->addRow(QStringLiteral("문서"), docType_);
    form->addRow(QStringLiteral("구분"), category_);
    form->addRow(QStringLiteral("작성자"), author_);
    form->addRow(QStringLiteral("결재선"), approver_);
    form->addRow(QStringLiteral("참조"), reference_);
    form->addRow(QStringLiteral("우선순위"), priority_);
    form->addRow(QStringLiteral("내용"), body_);

    FormDialogButtons::finish(*this, form, QStringLiteral("요청"), 440);
}

// Also returns nothing when the author or the approver has no value, so the two dereferences below
// are reached only with both present.
std::optional<ApprovalDraft> ApprovalRequestDialog::draft() const {
    const QString title = title_->text().trimmed();
    if (title.isEmpty() || !author_->value() || !approver_->value()) return std::nullopt;
    ApprovalDraft draft;
    draft.title = title;
    draft.docType = docType_->currentData().toString();
    draft.category = category_->currentData().toString();
    draft.priority = priority_->currentData().toString();
    draft.authorEmployeeId = *author_->value();
    draft.approverEmployeeId = *approver_->value();
    // Only an entry added with an employee id has valid data; converting without this check would
    // turn "no reference" into the id 0.
    if (reference_->currentData().isValid())
        draft.referenceEmployeeId = reference_->currentData().toLongLong();
    const QString body = body_->toPlainText().trimmed();
    // A body of nothing but whitespace is left unset rather than stored as empty text.
    if (!body.isEmpty()) draft.body = body;
    return draft;
}
