/*
 * Shows how a pay month's net pay differs from the previous month's: count chips, both totals and
 * a table that can be narrowed to the notable changes. The constructor builds all of it once, and
 * showRows refills the table whenever the checkbox changes. Without a previous month a single
 * sentence takes the place of all this. The review flag changes only the buttons, and
 * showPayrollComparison hands the operator's answer back to its caller.
 */
#include "ui/payroll/payroll_comparison_dialog.h"

#include "theme/app_colors.h"
#include "ui/components/screen_prompts.h"
#include "ui/components/question_dialog.h"
#include "ui/components/status_chip.h"
#include "ui/layout/flow_layout.h"
#include "ui/payroll/payroll_change_model.h"
#include "ui/payroll/status_cell_delegate.h"
#include "utils/format.h"
#include "utils/money_text.h"

#include <QCheckBox>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QVBoxLayout>

#include <cmath>

PayrollComparisonDialog::PayrollComparisonDialog(PayrollComparison comparison, bool review,
                                                 QWidget *parent)
    : QDialog(parent), comparison_(std::move(comparison)) {
    const QString title =
        yearMonth(static_cast<int>(comparison_.year), static_cast<int>(comparison_.month)) +
        QStringLiteral(" 전월 대비 변동");
    QVBoxLayout *column = QuestionDialog::frame(this, title, QString(), 668);
    const QString previous = yearMonth(static_cast<int>(comparison_.previousYear),
                                       static_cast<int>(comparison_.previousMonth));
    // On this path the checkbox, model, table and empty label are not created. showRows uses them
    // all without a test, so it may be called only from the other branch.
    if (!comparison_.hasPrevious) {
        auto *none =
            new QLabel(previous + QStringLiteral(" 급여대장이 없어 비교할 수 없습니다."), this);
        none->setObjectName(QStringLiteral("noPrevious"));
        none->setTextFormat(Qt::PlainText);
        none->setWordWrap(true);
        column->addWidget(none);
    } else {
        const AppColors &colors = AppColors::current();
        auto *chipHost = new QWidget(this);
        auto *chips = new FlowLayout(chipHost, 8, 8);
        // Keeps each text in chips_ besides drawing it, so the wording can be read without going
        // through the chip widgets.
        const auto chip = [&](const QString &text, const QColor &tone) {
            chips_ << text;
            chips->addWidget(new StatusChip(text, tone, chipHost));
        };
        chip(QStringLiteral("신규 %1명").arg(comparison_.added().size()), colors.success);
        chip(QStringLiteral("제외 %1명").arg(comparison_.removed().size()), colors.danger);
        chip(QStringLiteral("확인 필요 %1건").arg(comparison_.notable().size()), colors.warning);
        // Equal totals count as no loss and take the accent colour; only a lower current total,
        // such as 900 after 1,000, takes the danger colour.
        chip(QStringLiteral("실지급 합계 ") + signedWon(comparison_.totalDiff()),
             comparison_.currentTotal() >= comparison_.previousTotal() ? colors.accent
                                                                       : colors.danger);
        column->addWidget(chipHost);
        auto *totals = new QLabel(
            previous + QLatin1Char(' ') + won(comparison_.previousTotal()) +
                QStringLiteral("  →  ") +
                yearMonth(static_cast<int>(comparison_.year), static_cast<int>(comparison_.month)) +
                QLatin1Char(' ') + won(comparison_.currentTotal()),
            this);
        totals->setTextFormat(Qt::PlainText);
        totals->setProperty("textRole", QStringLiteral("muted"));
        column->addWidget(totals);
        // Rounded rather than cut off, because a ratio may fall just short in binary: 0.29 * 100
        // comes to slightly under 29, and a plain cast would show 28.
        notableOnly_ = new QCheckBox(QStringLiteral("변동 %1% 이상과 인원 변경만 보기")
                                         .arg(std::lround(comparison_.notableRatio * 100)),
                                     this);
        notableOnly_->setObjectName(QStringLiteral("notableOnly"));
        // Must stay before the connect: toggled would otherwise call showRows while the model and
        // the table do not exist yet.
        notableOnly_->setChecked(true);
        connect(notableOnly_, &QCheckBox::toggled, this, [this] { showRows(); });
        column->addWidget(notableOnly_);
        auto *divider = new QFrame(this);
        divider->setFrameShape(QFrame::HLine);
        column->addWidget(divider);
        model_ = new PayrollChangeModel(this);
        table_ = new QTableView(this);
        table_->setObjectName(QStringLiteral("changeTable"));
        table_->setModel(model_);
        // The role passed here must be the one under which the model's data returns the colour of
        // the kind column.
        table_->setItemDelegateForColumn(
            PayrollChangeModel::kind, new StatusCellDelegate(PayrollChangeModel::toneRole, table_));
        table_->verticalHeader()->hide();
        table_->setShowGrid(false);
        table_->setSelectionMode(QAbstractItemView::NoSelection);
        table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
        table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
        table_->horizontalHeader()->setStretchLastSection(true);
        table_->setMinimumHeight(260);
        column->addWidget(table_, 1);
        // Shares its place with the table: showRows keeps exactly one of the two visible.
        empty_ = new QLabel(QStringLiteral("전월과 달라진 사원이 없습니다."), this);
        empty_->setObjectName(QStringLiteral("noChanges"));
        empty_->setTextFormat(Qt::PlainText);
        empty_->setAlignment(Qt::AlignCenter);
        empty_->setContentsMargins(0, 24, 0, 24);
        column->addWidget(empty_);
        // The first fill, done only now that the model, the table and the empty label exist. The
        // box is already ticked, so the dialog opens with the notable rows.
        showRows();
    }
    // A review offers a way to cancel beside the confirming button. For viewing, the cancel label
    // is empty and the other button just reads as closing.
    QuestionDialog::addButtons(this, column, review ? QStringLiteral("취소") : QString(),
                               review ? QStringLiteral("확인했습니다") : QStringLiteral("닫기"));
}

void PayrollComparisonDialog::showRows() {
    // Both lists come from the comparison held by the dialog, so ticking and unticking reads
    // nothing from the store.
    const QList<PayrollChangeRow> rows =
        notableOnly_->isChecked() ? comparison_.notable() : comparison_.rows;
    // The model is set even with an empty list, so no old rows are left in the hidden table.
    model_->setRows(rows);
    table_->setVisible(!rows.isEmpty());
    empty_->setVisible(rows.isEmpty());
}

bool showPayrollComparison(QWidget *context, const PayrollComparison &comparison, bool review) {
    // The constructor takes the comparison by value, so the dialog works on its own copy. The
    // confirm action goes on to the signature only when the result below is true.
    PayrollComparisonDialog dialog(comparison, review, context);
    return ScreenPrompts::current().exec(dialog);
}
