#pragma once

#include <QString>

// What became of a document sent to the printer.
struct PrintOutcome {
    enum class Kind {
        printed,         // the print service took the job
        openedInViewer,  // it did not; the PDF was opened for printing by hand
        notPrinted,      // neither a printer nor a viewer took it
    };
    Kind kind = Kind::notPrinted;
    // The print server gave no answer in time, so nobody knows whether it prints.
    bool serverSilent = false;
    // The PDF handed over, in this run's private print folder (gone when the program closes).
    QString file;
};
