/*
 * Shows the year-end settlements of one chosen year with their refund and extra payment totals,
 * and exports them. year_ is the state that everything hangs on: the picker changes it through
 * setYear, and refresh then reloads the settlements and rebuilds choices, buttons, summary and
 * tiles. The workbook uses the settlements loaded by that refresh, whereas the withholding PDF
 * reads confirmed payslips when it is produced. recalculate asks the controller to compute the
 * year from the payrolls and reports how many employees it covered.
 */
#include "ui/settlement/year_end_tab.h"

#include "db/hr_store.h"
#include "db/ops_database.h"
#include "services/documents/withholding_receipt.h"
#include "services/documents/year_end_export.h"
#include "state/appearance_controller.h"
#include "state/hr_controller.h"
#include "ui/components/empty_state.h"
#include "ui/components/list_section.h"
#include "ui/components/message_bar.h"
#include "ui/components/save_action.h"
#include "ui/components/ui_fonts.h"
#include "ui/settlement/settlement_texts.h"
#include "services/documents/excel_paint.h"
#include "ui/settlement/year_end_detail_screen.h"
#include "ui/components/shell_icons.h"
#include "utils/app_error.h"
#include "utils/format.h"
#include "db/org_repository.h"

#include <QDate>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <memory>

// The current year is only the fallback for when there are no pay periods. year_ must be settled
// before refreshNow, which queries the settlements by it.
YearEndTab::YearEndTab(const ShellContext &context, QWidget *parent)
    : SettlementTab(context, QStringLiteral("연말정산"),
                    QStringLiteral("확정 급여를 모아 근로소득 결정세액을 추계합니다. 국세청 신고 "
                                   "파일·법정 원천징수영수증은 아닙니다."),
                    parent),
      year_(QDate::currentDate().year()) {
    setObjectName(QStringLiteral("yearEndTab"));
    // The newest pay month's year, once: the holder keeps the months newest first.
    if (!hr().payrollPeriods().empty())
        year_ = static_cast<int>(hr().payrollPeriods().front().year);
    refreshNow();
}

void YearEndTab::setYear(int year) {
    year_ = year;
    refreshNow();
}

void YearEndTab::refresh() {
    auto settlements = std::make_shared<std::vector<YearEndSettlement>>(
        hr().store().ops().yearEndSettlements(year_));
    const int current = QDate::currentDate().year();
    // Last year and this year are offered even without payrolls; other pay years are added once
    // each, although a year usually has several periods. In 2025 with periods from 2025 and 2023,
    // the list starts as 2024, 2025, gains 2023 and is sorted to 2023, 2024, 2025.
    choices_ = {current - 1, current};
    for (const PayrollPeriod &period : hr().payrollPeriods()) {
        if (!choices_.contains(static_cast<int>(period.year)))
            choices_ << static_cast<int>(period.year);
    }
    std::sort(choices_.begin(), choices_.end());

    startControls();
    addYearPicker(QStringLiteral("귀속연도"), choices_, year_, [this](int year) { setYear(year); });
    recalculate_ =
        addButton(QStringLiteral("급여에서 불러와 계산"), true, true, [this] { recalculate(); });
    // Copied so that the handler's file name and workbook year stay with the settlements captured
    // beside it, whatever year_ holds by then.
    const int year = year_;
    excel_ =
        addButton(QStringLiteral("엑셀"), false, !settlements->empty(), [this, settlements, year] {
            SaveAction{QStringLiteral("xlsx"), QStringLiteral("Excel"),
                       QStringLiteral("연말정산_%1.xlsx").arg(year)}
                .run(this, [&] {
                    ExcelPaint::bind(context_.appearance.themeColors());
                    return YearEndExport::buildExcel(
                        hr().store().org().company().name, year,
                        QList<YearEndSettlement>(settlements->begin(), settlements->end()));
                });
        });
    withholding_ =
        addButton(QStringLiteral("원천징수 PDF"), false, true, [this] { exportWithholding(); });

    // The sign of the income tax difference decides the total: negative is a refund, positive an
    // extra payment, and zero adds to neither. Differences of -120000, 50000 and 30000 give a
    // refund of 120000 and an extra payment of 80000. The two are not netted against each other,
    // and local tax is not included.
    qint64 refund = 0;
    qint64 extra = 0;
    for (const YearEndSettlement &s : *settlements) {
        if (s.tax.incomeTaxDiff < 0) refund -= s.tax.incomeTaxDiff;
        if (s.tax.incomeTaxDiff > 0) extra += s.tax.incomeTaxDiff;
    }
    // Cleared first because the empty branch does not set it; otherwise the totals of the year
    // shown before would remain.
    summary_.clear();
    ListSection tiles;
    if (settlements->empty()) {
        tiles.empty = new EmptyState(
            ShellIcons::icon(ShellIcon::banknotes), QStringLiteral("이 해 연말정산이 없습니다."),
            QStringLiteral("해당 연도 급여가 있으면 「급여에서 불러와 계산」을 누르세요."), nullptr,
            true, this);
    } else {
        summary_ = {QStringLiteral("대상 %1명").arg(settlements->size()),
                    QStringLiteral("환급 합계 ") + won(refund),
                    QStringLiteral("추가납부 합계 ") + won(extra)};
        auto *card = new QFrame(this);
        card->setObjectName(QStringLiteral("yearEndSummary"));
        card->setProperty("surface", QStringLiteral("card"));
        card->setFrameShape(QFrame::StyledPanel);
        // Measured by the list before the style dresses it: a fixed height holds.
        card->setFixedHeight(52);
        auto *row = new QHBoxLayout(card);
        row->setContentsMargins(16, 12, 16, 12);
        row->setSpacing(24);
        for (const QString &text : std::as_const(summary_)) {
            auto *label = new QLabel(text, card);
            label->setTextFormat(Qt::PlainText);
            label->setFont(UiFonts::body(QFont::Bold));
            row->addWidget(label);
        }
        row->addStretch(1);
        // The summary card is a finished widget, while the tiles are described by a count and a
        // builder called with an index. The builder shares ownership of the settlements, since it
        // is used after refresh has returned.
        tiles.items = {card};
        tiles.count = static_cast<int>(settlements->size());
        tiles.builder = [this, settlements](int i) {
            const YearEndSettlement &s = settlements->at(static_cast<size_t>(i));
            return openingRow(SettlementTexts::yearEndTileTitle(s),
                              SettlementTexts::yearEndTileLines(s).join(QStringLiteral("  ·  ")),
                              SettlementTexts::statusChip(s.status),
                              [this, id = s.id] { return new YearEndDetailScreen(context_, id); });
        };
    }
    setSections({tiles}, {SettlementSection::tiles});
}

// Works on the year currently chosen. A failure is turned into a message here, so no exception
// leaves the button's handler.
void YearEndTab::recalculate() {
    try {
        const int count = hr().refreshYearEnd(year_);
        MessageBar::show(this, QStringLiteral("급여에서 %1명을 불러와 계산했습니다.").arg(count));
    } catch (const std::exception &e) {
        MessageBar::show(this, errorText(e));
    }
}

void YearEndTab::exportWithholding() {
    // One copy serves the file name, the payslip query and the merge, so the three cannot disagree
    // about the year.
    const int year = year_;
    SaveAction{QStringLiteral("pdf"), QStringLiteral("PDF"),
               QStringLiteral("원천징수간이_%1년.pdf").arg(year)}
        .run(this, [&] {
            // From the confirmed pay months, not the settlements: a year without settlements prints
            // too.
            return WithholdingReceipt::buildPdfMany(
                WithholdingReceipt::mergeYear(hr().store().payslipsForConfirmedYear(year), year),
                QStringLiteral("원천징수영수증 (간이·연간)"));
        });
}
