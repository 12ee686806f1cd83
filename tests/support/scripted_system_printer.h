#pragma once

#include "services/platform/system_printer.h"

#include <QByteArray>
#include <QStringList>

#include <deque>
#include <functional>

// Test double: records each file with its bytes at the moment of printing and answers the
// scripted replies in turn (accepted once the script is used up). `whilePrinting` runs on the
// printing thread before the answer, for tests that hold the print service.
class ScriptedSystemPrinter : public SystemPrinter {
public:
    std::deque<PrintReply> replies;
    QStringList printed;
    QList<QByteArray> printedBytes;
    std::function<void()> whilePrinting;

    PrintReply print(const QString &file) override;
};
