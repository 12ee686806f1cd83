/*
 * Runs one print at a time and tells its result on the window's message bar. run shows a busy
 * message, does the work under a busy cursor, directly or inside the caller's wrapper, and keeps
 * either an outcome or an error text. reportText and reportTone turn an outcome into the closing
 * message; an error text is shown alone or wrapped in the screen's lead. The flag that turns a
 * second request away is shared by all PrintAction values and is held by PrintingNow.
 */
#include "ui/components/print_action.h"

#include "services/platform/lp_system_printer.h"
#include "utils/app_error.h"

#include <QApplication>
#include <QCursor>
#include <QPointer>
#include <QWidget>

#include <optional>

namespace {

bool printing = false;

// The wait cursor and the flag, both undone on leaving, failures included.
class PrintingNow {
public:
    PrintingNow() {
        printing = true;
        QApplication::setOverrideCursor(QCursor(Qt::BusyCursor));
    }
    ~PrintingNow() {
        QApplication::restoreOverrideCursor();
        printing = false;
    }
    PrintingNow(const PrintingNow &) = delete;
    PrintingNow &operator=(const PrintingNow &) = delete;
};

// Long enough for the print server's whole time to answer; the result replaces it.
constexpr int kPrintingShownMs = LpSystemPrinter::kAnswerWithinMs + 10000;
constexpr int kReportShownMs = 10000;

QString keptAt(const QString &file, const QString &advice) {
    return QStringLiteral(" PDF는 ") + file +
           QStringLiteral("에 있습니다. 프로그램을 닫으면 지워지니 ") + advice;
}

}  // namespace

bool PrintAction::isPrinting() { return printing; }

QString PrintAction::reportText(const PrintOutcome &outcome) const {
    using Kind = PrintOutcome::Kind;
    if (outcome.kind == Kind::printed) return QStringLiteral("인쇄를 프린터로 보냈습니다.");
    // The lead stays empty unless the server was silent, and each branch below then supplies its
    // own opening. The division gives whole seconds, so 2500 ms would read as 2.
    const QString lead =
        outcome.serverSilent
            ? QStringLiteral("인쇄 서버가 %1초 안에 답하지 않아 인쇄하지 못했습니다.")
                  .arg(LpSystemPrinter::kAnswerWithinMs / 1000)
            : QString();
    const QString opened =
        QStringLiteral("PDF를 보기 프로그램에서 열었습니다. 그 창에서 인쇄하세요.");
    if (outcome.kind == Kind::openedInViewer) {
        return (lead.isEmpty() ? QStringLiteral("프린터로 보내지 못해") : lead) + QLatin1Char(' ') +
               opened;
    }
    // Only this branch says where the PDF lies, since here it was neither printed nor opened.
    return (lead.isEmpty()
                ? QStringLiteral("프린터도 PDF를 열 프로그램도 없어 인쇄하지 못했습니다.")
                : lead) +
           keptAt(outcome.file, keepAdvice);
}

MessageBar::Tone PrintAction::reportTone(const PrintOutcome &outcome) {
    return outcome.kind == PrintOutcome::Kind::printed ? MessageBar::Tone::Success
                                                       : MessageBar::Tone::Warning;
}

void PrintAction::run(QWidget *screen, const std::function<PrintOutcome()> &print,
                      const std::function<void(const std::function<void()> &)> &whileBusy) const {
    // Returning before the bar is touched leaves the message of the running print in place.
    if (printing || !print) return;
    const QPointer<QWidget> alive(screen);
    // The bar belongs to the window, so it stays when the screen goes while printing.
    const QPointer<MessageBar> bar(MessageBar::of(screen));
    if (bar) bar->showBusy(QString::fromUtf8(printingText), kPrintingShownMs);
    std::optional<PrintOutcome> outcome;
    QString failure;
    const auto work = [&] {
        // The guard lives inside the work, so the cursor and the flag are back to normal before
        // the result is reported, whether print returns or throws.
        PrintingNow now;
        try {
            outcome = print();
        } catch (const std::exception &e) {
            failure = errorText(e);
        }
    };
    if (whileBusy) {
        whileBusy(work);
    } else {
        work();
    }
    if (!bar) return;
    if (outcome) {
        bar->showMessage(reportText(*outcome), reportTone(*outcome),
                         outcome->kind == PrintOutcome::Kind::printed ? MessageBar::kShownMs
                                                                      : kReportShownMs);
    } else if (!alive) {
        // An outcome is reported even after the screen has gone, but a failure is worded for its
        // screen, so without one only the busy message is taken away.
        bar->hide();
    } else {
        // The default lead opens a bracket before the failure's text and the closing one is added
        // here, so a screen's own lead has to open one as well.
        bar->showMessage(failureAlone ? failure : failureLead + failure + QStringLiteral(")"),
                         MessageBar::Tone::Danger, kReportShownMs);
    }
}
