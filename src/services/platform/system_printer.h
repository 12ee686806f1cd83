#pragma once

#include <QString>

// Hands a PDF file to the operating system's print service.
class SystemPrinter {
public:
    virtual ~SystemPrinter() = default;
    // The print program's exit code once it has ended: 0 when the job was accepted. Throws a
    // FileSystemError when the print program cannot be started at all.
    virtual int print(const QString &file) = 0;
};
