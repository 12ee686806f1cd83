#pragma once

#include "services/platform/system_printer.h"

#include <QString>

#include <memory>

// Hands a file to the printer on a thread of its own. The calling thread keeps handling its
// events until the print service answers, so the window stays responsive and repaints while
// the print program waits for its server; the caller guards what it holds (QPointer) as after
// any nested loop.
class PrintJob {
public:
    PrintJob() = delete;

    // The printer's reply; noAnswer when the program is closing before the reply came.
    static PrintReply run(std::shared_ptr<SystemPrinter> printer, const QString &file);
};
