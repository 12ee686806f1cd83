/*
 * Runs two statistics jobs: one generates a report and opens it, the other builds a workbook and
 * saves it where the user chooses. Both do their work on the calling thread behind a modal card,
 * whose scope ends before the result message is shown. The context widget can be destroyed while
 * events are handled on the way, so a QPointer watches it, and once it is gone the job ends
 * without a message. Anything derived from std::exception becomes an error message in the same
 * bar.
 */
#include "ui/documents/hr_statistics_actions.h"

#include "db/hr_store.h"
#include "db/org_repository.h"
#include "services/documents/hr_statistics_excel.h"
#include "services/documents/hr_stats_builder.h"
#include "services/documents/payslip_export.h"
#include "db/hr_statistics_report_service.h"
#include "state/appearance_controller.h"
#include "state/hr_controller.h"
#include "theme/app_colors.h"
#include "ui/components/message_bar.h"
#include "ui/components/plain_label.h"
#include "ui/components/progress_circle.h"
#include "ui/components/ui_fonts.h"
#include "services/documents/excel_paint.h"
#include "utils/app_error.h"

#include <QApplication>
#include <QDateTime>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>

#include <exception>
#include <memory>

namespace {

// A modal card with a spinning ring and the text; it closes when the holder goes.
class BusyDialog {
public:
    BusyDialog(QWidget *context, const QString &text) {
        const AppColors &colours = AppColors::current();
        // The parent is the top-level window, so the card belongs to the window and not to the
        // widget that started the job. A null context gives a card without a parent.
        dialog_ = new QDialog(context ? context->window() : nullptr,
                              Qt::Dialog | Qt::FramelessWindowHint);
        dialog_->setModal(true);
        dialog_->setObjectName(QStringLiteral("statisticsBusy"));
        // The selector names this one dialog, so the fill and the round corners are not inherited
        // as a rule by the ring and the label inside it.
        dialog_->setStyleSheet(
            QStringLiteral("QDialog#statisticsBusy{background:%1;border-radius:14px;}")
                .arg(colours.surface.name()));
        auto *row = new QHBoxLayout(dialog_);
        row->setContentsMargins(22, 18, 22, 18);
        row->setSpacing(14);
        row->addWidget(new ProgressCircle(colours.accent, 24, dialog_));
        row->addWidget(plainLabel(text, UiFonts::body(QFont::DemiBold), colours.text, dialog_));
        dialog_->show();
        // The work that follows holds the interface: let the card appear first.
        QApplication::processEvents();
    }
    ~BusyDialog() {
        // The deletion is only queued until control is back in an event loop, so the dialog still
        // exists for close() on the next line. If the parent window was destroyed first and took
        // the dialog along, the QPointer is null and both steps are skipped.
        if (dialog_) dialog_->deleteLater();
        if (dialog_) dialog_->close();
    }

private:
    QPointer<QDialog> dialog_;
};

}  // namespace

void generateAndOpenHrStatistics(QWidget *context, const ShellContext &shell) {
    QPointer<QWidget> guard(context);
    try {
        // Declared outside the inner block, because the messages need the path and the sample flag
        // after the busy card has gone.
        HrStatisticsReport report;
        bool opened = true;
        {
            BusyDialog busy(context, QStringLiteral("인사·급여 통계 그래프를 만드는 중..."));
            const HrStore &store = shell.hr.store();
            report = HrStatisticsReportService::generate(shell.appearance.config().showSampleData,
                                                         AppColors::current(), store.ops(),
                                                         store.work());
            // A separate handler keeps a failed opening apart from a failed generation. A
            // FileSystemError thrown here only clears the flag, while the same type thrown by
            // generate() above reaches the outer handler and is reported as a failure.
            try {
                PayslipExport::openFile(report.file);
            } catch (const FileSystemError &) {
                opened = false;
            }
        }
        // From here on the context is used as a plain pointer, so this check has to come first.
        if (!guard) return;
        if (!opened) {
            // The report is written; only the viewer is missing.
            MessageBar::show(context,
                             QStringLiteral("인사·급여 통계를 저장했지만 열 프로그램이 없어 열지 "
                                            "못했습니다. 저장 위치: ") +
                                 report.file,
                             MessageBar::Tone::Warning, 10000);
            return;
        }
        MessageBar::show(
            context,
            report.isSample
                ? QStringLiteral("입력 하신 데이터가 10개 미만이라 임시로 가상데이터로 표시합니다. "
                                 "저장 위치: ") +
                      report.file
                : QStringLiteral("인사·급여 통계를 저장했습니다. 저장 위치: ") + report.file,
            report.isSample ? MessageBar::Tone::Warning : MessageBar::Tone::Success, 6000);
    } catch (const std::exception &error) {
        // Unwinding has already destroyed the busy card when control arrives here, so the message
        // does not appear behind it.
        if (guard) {
            MessageBar::show(context,
                             QStringLiteral("통계 그래프 생성에 실패했습니다. (") +
                                 errorText(error) + QLatin1Char(')'),
                             MessageBar::Tone::Danger);
        }
    }
}

void exportHrStatisticsExcel(QWidget *context, const ShellContext &shell) {
    QPointer<QWidget> guard(context);
    try {
        // One moment, taken before the picker opens, serves the file name, the snapshot and the
        // sample. They agree on the month even if the picker stays open past midnight on its last
        // day.
        const QDateTime now = QDateTime::currentDateTime();
        const auto path = PayslipExport::pickSavePath(
            QStringLiteral("xlsx"), QStringLiteral("Excel"),
            QStringLiteral("인사급여통계_") + now.toString(QStringLiteral("yyyyMM")) +
                QStringLiteral(".xlsx"));
        // No path means nothing was chosen, which ends the job without a message.
        if (!path || !guard) return;
        const AppColors &colours = AppColors::current();
        ExcelPaint::bind(shell.appearance.themeColors());
        bool isSample = false;
        QString written;
        {
            BusyDialog busy(context, QStringLiteral("통계 엑셀·그래프를 만드는 중..."));
            const HrStore &store = shell.hr.store();
            // The real snapshot is built in every case, because the choice depends on its content
            // as well as on the setting. Only then may the sample replace it.
            HrStatsSnapshot snapshot =
                HrStatisticsReportService::buildRealSnapshot(now, store.ops(), store.work());
            isSample =
                HrStatsBuilder::showsSample(shell.appearance.config().showSampleData, snapshot);
            if (isSample) snapshot = HrStatsBuilder::sampleSnapshot(now.date());
            // The workbook is an argument of the write call, so it is complete in memory before
            // writing starts, and an exception while building it means nothing is written. The
            // message later shows the path returned here, not the one picked.
            written = PayslipExport::writeBytes(
                *path,
                HrStatisticsExcel::build(colours, store.org().company().name, snapshot, isSample));
        }
        if (!guard) return;
        MessageBar::show(context,
                         isSample
                             ? QStringLiteral("가상 표본으로 통계 엑셀을 저장했습니다. ") + written
                             : QStringLiteral("통계 엑셀(그래프 포함)을 저장했습니다. ") + written,
                         isSample ? MessageBar::Tone::Warning : MessageBar::Tone::Success);
    } catch (const std::exception &error) {
        if (guard) {
            MessageBar::show(context,
                             QStringLiteral("통계 엑셀 저장에 실패했습니다. (") + errorText(error) +
                                 QLatin1Char(')'),
                             MessageBar::Tone::Danger);
        }
    }
}
