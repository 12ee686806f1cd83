#pragma once

#include "ui/components/print_action.h"
#include "ui/components/save_action.h"

#include <QString>

// How the contract and certificate papers report their save, and a failure of their print, as
// "처리에 실패했습니다. (…)" on the danger colour.
class PaperActionReport {
public:
    PaperActionReport() = delete;

    static constexpr char failureLead[] = "처리에 실패했습니다. (";

    // The save of the PDF, or of the workbook, suggested as `baseName` with its extension.
    static SaveAction save(bool workbook, const QString &baseName);
    // The print of a paper.
    static PrintAction print();
};
