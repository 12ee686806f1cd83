#pragma once

#include <QString>

// What the print service made of a job.
enum class PrintReply {
    accepted,     // the scheduler took the job
    refused,      // the print program ended with a failure (no printer, no default queue)
    noAnswer,     // the print server did not answer in time
    unavailable,  // there is no print program to start
};

// Hands a PDF file to the operating system's print service.
class SystemPrinter {
public:
    virtual ~SystemPrinter() = default;
    // Waits until the print service has answered; may run on a thread of its own, so it
    // touches nothing but the file and its own program.
    virtual PrintReply print(const QString &file) = 0;
};
