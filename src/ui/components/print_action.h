#pragma once

#include "services/documents/print_outcome.h"
#include "ui/components/message_bar.h"

#include <QString>

#include <functional>

class QWidget;

// One print as every screen does it: while the document is built and the print service answers
// the message bar says it is printing and the window stays responsive; then the bar says only
// what happened (sent to the printer, opened in the viewer, or neither, with where the PDF
// lies), or the failure wrapped in the screen's own words. One print runs at a time; a second
// request meanwhile is ignored.
struct PrintAction {
    static constexpr char printingText[] = "인쇄를 보내는 중입니다…";

    QString failureLead = QStringLiteral("처리에 실패했습니다. (");
    // The failure's text alone, without the lead and its closing bracket.
    bool failureAlone = false;
    // What the clerk can do on this screen to keep the PDF that could not be printed.
    QString keepAdvice = QStringLiteral("보관하려면 PDF로 저장하세요.");

    // `print` builds the document and hands it to the printer (HrDocumentExport::printBytes);
    // `whileBusy` wraps it (the screen's busy guard). Never throws.
    void run(QWidget *screen, const std::function<PrintOutcome()> &print,
             const std::function<void(const std::function<void()> &)> &whileBusy = {}) const;

    static bool isPrinting();
    QString reportText(const PrintOutcome &outcome) const;
    static MessageBar::Tone reportTone(const PrintOutcome &outcome);
};
