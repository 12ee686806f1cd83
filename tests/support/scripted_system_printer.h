#pragma once

#include "services/platform/system_printer.h"

#include <QByteArray>
#include <QStringList>

#include <deque>

// Test double: records each file with its bytes at the moment of printing and answers the
// scripted exit codes in turn (0 once the script is used up).
class ScriptedSystemPrinter : public SystemPrinter {
public:
    std::deque<int> exitCodes;
    QStringList printed;
    QList<QByteArray> printedBytes;

    int print(const QString &file) override;
};
