/*
 * Lists employees and stored severance settlements as rows that lead to the editor and detail
 * screens, and exports the settlements as a workbook. Each refresh reads both lists from the
 * store, calls startControls, adds the buttons, then collects the sections and hands them over in
 * one setSections call. Row builders and button handlers run later than refresh, so they share
 * ownership of the lists read in that pass. The last confirmed severance is the exception: it is
 * queried while an employee row is being built.
 */
#include "ui/settlement/severance_tab.h"

#include "db/hr_store.h"
#include "db/ops_database.h"
#include "models/code_labels.h"
#include "services/documents/severance_export.h"
#include "state/appearance_controller.h"
#include "state/hr_controller.h"
#include "ui/components/list_section.h"
#include "ui/components/save_action.h"
#include "ui/settlement/settlement_texts.h"
#include "services/documents/excel_paint.h"
#include "ui/settlement/severance_detail_screen.h"
#include "ui/settlement/severance_editor_screen.h"
#include "utils/format.h"
#include "db/org_repository.h"

#include <QPushButton>

#include <memory>

SeveranceTab::SeveranceTab(const ShellContext &context, QWidget *parent)
    : SettlementTab(
          context, QStringLiteral("퇴직금"),
          QStringLiteral("입사일부터 기준일까지 근속과 최근 3개월 확정 급여로 평균임금을 잡고, "
                         "통상임금 하한을 "
                         "적용합니다. 법정 자문이 아니며, DB/DC 이전·IRP 파일은 아닙니다."),
          parent) {
    setObjectName(QStringLiteral("severanceTab"));
    refreshNow();
}

void SeveranceTab::refresh() {
    const OpsDatabase &ops = hr().store().ops();
    // Held by shared_ptr because the lambdas below outlive this call; each copies a pointer, not
    // the whole list, and a later refresh cannot pull the data from under them.
    auto employees = std::make_shared<std::vector<Employee>>(ops.employees());
    auto settlements =
        std::make_shared<std::vector<SeveranceSettlement>>(ops.severanceSettlements());

    startControls();
    // Starts with the first employee of the list. front() needs a non-empty vector, hence the
    // !employees->empty() argument.
    calculate_ = addButton(QStringLiteral("산정"), true, !employees->empty(), [this, employees] {
        open(new SeveranceEditorScreen(context_, employees->front().id));
    });
    excel_ = addButton(QStringLiteral("엑셀"), false, !settlements->empty(), [this, settlements] {
        SaveAction{QStringLiteral("xlsx"), QStringLiteral("Excel"), QStringLiteral("퇴직금.xlsx")}
            .run(this, [&] {
                // The colours are fetched when the export runs, so a theme changed since the last
                // refresh is the one bound for the workbook.
                ExcelPaint::bind(context_.appearance.themeColors());
                return SeveranceExport::buildExcel(
                    hr().store().org().company().name,
                    QList<SeveranceSettlement>(settlements->begin(), settlements->end()));
            });
    });

    QList<ListSection> sections{titledSection(
        QStringLiteral("사원"), static_cast<int>(employees->size()),
        [this, employees](int i) {
            const Employee &e = employees->at(static_cast<size_t>(i));
            QString subtitle =
                e.departmentName.value_or(QString()) + QStringLiteral("  ·  입사 ") + e.hireDate;
            // A resign date that is present but empty is treated like an absent one, so no bare
            // "퇴직" label appears.
            if (e.resignDate && !e.resignDate->isEmpty())
                subtitle += QStringLiteral("  ·  퇴직 ") + *e.resignDate;
            // One query per row built: rows are built only as they scroll into view.
            if (const auto last = hr().store().ops().lastConfirmedSeverance(e.id)) {
                subtitle += QStringLiteral("  ·  마지막 확정 ") + severanceKindLabel(last->kind) +
                            QLatin1Char(' ') + won(last->result.amount) + QStringLiteral(" (") +
                            last->asOfDate + QLatin1Char(')');
            }
            // The id is copied into the factory because e is only a reference into the shared
            // list, which the row's own lambda does not keep alive.
            return openingRow(e.name + QStringLiteral("  ·  ") + e.employeeNo, subtitle,
                              employmentStatusLabel(e.employmentStatus), [this, id = e.id] {
                                  return new SeveranceEditorScreen(context_, id);
                              });
        },
        QStringLiteral("사원을 먼저 등록하세요."), this)};
    // Names the sections by position, so its order has to follow that of sections; addHistory
    // receives both lists before setSections takes them.
    QList<SettlementSection> kinds{SettlementSection::employees};
    addHistory(sections, kinds, static_cast<int>(settlements->size()), [this, settlements](int i) {
        const SeveranceSettlement &s = settlements->at(static_cast<size_t>(i));
        return openingRow(SettlementTexts::severanceTileTitle(s),
                          SettlementTexts::severanceTileSubtitle(s),
                          SettlementTexts::statusChip(s.status),
                          [this, id = s.id] { return new SeveranceDetailScreen(context_, id); });
    });
    setSections(std::move(sections), kinds);
}
