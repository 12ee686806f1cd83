/*
 * Shows one employee's wage terms and careers as two card lists, exports a PDF notice of the
 * latest wage change, and adds, edits or deletes careers. refresh() reads both histories into
 * terms_ and careers_, passes them to the card models and then sets list heights and visibility.
 * The click handlers work on those same copies, by position, so the models and the members must
 * come from the same read.
 */
#include "ui/people/employee_history_sections.h"

#include "services/documents/payslip_export.h"
#include "state/hr_controller.h"
#include "ui/components/empty_state.h"
#include "ui/components/message_bar.h"
#include "ui/components/retrying_dialog.h"
#include "ui/components/save_action.h"
#include "ui/components/screen_prompts.h"
#include "ui/components/section_title.h"
#include "ui/people/career_dialog.h"
#include "ui/people/history_card_model.h"
#include "ui/people/people_card_delegate.h"
#include "ui/people/people_documents.h"
#include "ui/components/shell_icons.h"
#include "utils/app_error.h"
#include "db/hr_store.h"
#include "db/org_repository.h"
#include "db/vault_database.h"

#include <QListView>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A list as tall as its cards, inside the form's own scrolling.
QListView *cardList(HistoryCardModel *model, QWidget *parent) {
    // Neither setModel() nor setItemDelegate() takes ownership, so the model lives with the parent
    // its creator gave it and the delegate is parented to the list.
    auto *list = new QListView(parent);
    list->setModel(model);
    list->setItemDelegate(new PeopleCardDelegate(1, list));
    list->setFrameShape(QFrame::NoFrame);
    list->setUniformItemSizes(true);
    // With both bars off, fitHeight() has to follow each change of the rows, or cards past the
    // edge have no bar to reach them.
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setStyleSheet(QStringLiteral("QListView { background: transparent; border: none; }"));
    return list;
}

// Each row takes one card height plus one gap, so three rows take three times that sum. With no
// rows the list is hidden, leaving its place to the empty state.
void fitHeight(QListView *list, int rows) {
    list->setFixedHeight(qMax(0, rows) *
                         (PeopleCardDelegate::cardHeight(1) + PeopleCardDelegate::kGap));
    list->setVisible(rows > 0);
}

}  // namespace

EmployeeHistorySections::EmployeeHistorySections(HrController &hr, qint64 employeeId,
                                                 QWidget *parent)
    : RefreshingPage(hr, parent), employeeId_(employeeId) {
    setObjectName(QStringLiteral("employeeHistorySections"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);

    column->addWidget(new SectionTitle(QStringLiteral("임금 이력"), nullptr, this));
    termModel_ = new HistoryCardModel(this);
    termList_ = cardList(termModel_, this);
    termList_->setObjectName(QStringLiteral("salaryHistoryList"));
    column->addWidget(termList_);
    noTerms_ =
        new EmptyState(ShellIcons::icon(ShellIcon::banknotes),
                       QStringLiteral("임금 이력이 없습니다."), std::nullopt, nullptr, true, this);
    column->addWidget(noTerms_);
    notice_ = new QPushButton(QStringLiteral("임금 변경 통보 PDF"), this);
    notice_->setObjectName(QStringLiteral("wageNoticeButton"));
    column->addWidget(notice_, 0, Qt::AlignLeft);

    addCareer_ = new QPushButton(QStringLiteral("경력 추가"), this);
    addCareer_->setObjectName(QStringLiteral("addCareerButton"));
    column->addWidget(new SectionTitle(QStringLiteral("경력"), nullptr, this));
    column->addWidget(addCareer_, 0, Qt::AlignLeft);
    careerModel_ = new HistoryCardModel(this);
    careerList_ = cardList(careerModel_, this);
    careerList_->setObjectName(QStringLiteral("careerList"));
    column->addWidget(careerList_);
    noCareers_ = new EmptyState(ShellIcons::icon(ShellIcon::workspace),
                                QStringLiteral("경력 기록이 없습니다."),
                                QStringLiteral("경력증명서에 나갑니다."), nullptr, true, this);
    column->addWidget(noCareers_);

    connect(notice_, &QPushButton::clicked, this, [this] { run([this] { exportWageNotice(); }); });
    connect(addCareer_, &QPushButton::clicked, this,
            [this] { run([this] { editCareer(std::nullopt); }); });
    // The clicked row is used as an index into careers_, which relies on the model keeping the
    // order it was given.
    connect(careerList_, &QListView::clicked, this,
            [this](const QModelIndex &index) { run([this, index] { editCareer(index.row()); }); });
    // Comes last because refresh() touches both models, both lists, both empty states and the
    // notice button.
    refreshNow();
}

void EmployeeHistorySections::refresh() {
    terms_ = hr().store().vault().salaryHistory(employeeId_);
    careers_ = hr().store().org().careers(employeeId_);
    termModel_->setTerms(terms_);
    careerModel_->setCareers(careers_);
    fitHeight(termList_, termModel_->rowCount());
    fitHeight(careerList_, careerModel_->rowCount());
    noTerms_->setVisible(terms_.isEmpty());
    noCareers_->setVisible(careers_.empty());
    // A change needs a term before and a term after, so a single first term offers no notice.
    notice_->setVisible(terms_.size() >= 2);
}

void EmployeeHistorySections::exportWageNotice() {
    // Guards the at(1) below, whatever the button's visibility.
    if (terms_.size() < 2) return;
    // Looks in the employee list first and loads the bundle from the store only when no entry
    // there has this id.
    const std::optional<Employee> employee = [this]() -> std::optional<Employee> {
        for (const Employee &e : hr().employees()) {
            if (e.id == employeeId_) return e;
        }
        return hr().store().loadBundle(employeeId_).employee;
    }();
    // The change into the newest term.
    const SalaryTerm current = terms_.at(0);
    // Relies on the history being ordered newest first; in the opposite order the notice would
    // swap the old and new wages.
    const SalaryTerm previous = terms_.at(1);
    const CompanyProfile company = hr().store().org().company();
    // Employee number 1001 and a term from 2025-01-01 give a name that starts with 임금변경통보_1001_
    // and ends with _2025-01-01.pdf. The joined name is sanitized as a whole, since number and
    // name are typed text.
    const SaveAction save{
        QStringLiteral("pdf"), QStringLiteral("PDF"),
        PayslipExport::sanitizeFileName(QStringLiteral("임금변경통보_") + employee->employeeNo +
                                        QStringLiteral("_") + employee->name + QStringLiteral("_") +
                                        current.effectiveFrom + QStringLiteral(".pdf"))};
    // The lambda borrows local variables by reference, so it may only be called before this
    // function returns.
    save.run(this,
             [&] { return PeopleDocuments::wageChangePdf(company, current, *employee, previous); });
}

// No row means a new career; a row means the card at that position.
void EmployeeHistorySections::editCareer(std::optional<int> row) {
    std::optional<CareerEntry> original;
    if (row) {
        // A row outside the current list is ignored, and the check for negatives must precede the
        // cast to an unsigned index.
        if (*row < 0 || *row >= static_cast<int>(careers_.size())) return;
        // A copy, so the entry being edited stays the same even if careers_ is reloaded while the
        // dialog is open.
        original = careers_.at(static_cast<std::size_t>(*row));
    }
    CareerDialog dialog(original, this);
    RetryingDialog::run(this, dialog, [this, &dialog, &original] {
        // Deletion is handled before the input is read, so a career can be deleted whatever its
        // fields hold. It needs an original, as its id names the record.
        if (dialog.deleteRequested()) {
            hr().deleteCareer(original->id);
            return;
        }
        const std::optional<CareerEntry> entry = dialog.entry(employeeId_);
        // Thrown before saveCareer(), so incomplete input never reaches the store.
        if (!entry) throw AppError(QStringLiteral("근무처와 시작일을 넣으세요."));
        hr().saveCareer(*entry);
    });
}
