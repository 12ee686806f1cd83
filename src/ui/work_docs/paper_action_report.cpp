/*
 * Builds the save and print settings for papers, both carrying the same failure opening; its
 * bracket stays open, so whatever is appended after it must close it.
 */
#include "ui/work_docs/paper_action_report.h"

SaveAction PaperActionReport::save(bool workbook, const QString &baseName) {
    // One value feeds both the extension and the suggested name, so they cannot disagree: "a"
    // becomes "a.xlsx" or "a.pdf".
    const QString extension = workbook ? QStringLiteral("xlsx") : QStringLiteral("pdf");
    return {.extension = extension,
            .typeLabel = workbook ? QStringLiteral("Excel") : QStringLiteral("PDF"),
            .suggestedName = baseName + QLatin1Char('.') + extension,
            .failureLead = QString::fromUtf8(failureLead),
            .successTone = MessageBar::Tone::Success,
            .failureTone = MessageBar::Tone::Danger};
}

PrintAction PaperActionReport::print() {
    PrintAction action;
    action.failureLead = QString::fromUtf8(failureLead);
    return action;
}
