/*
 * Reads each file before the hook and the reply, so the bytes outlive a later deletion.
 */
#include "support/scripted_system_printer.h"

#include <QFile>

PrintReply ScriptedSystemPrinter::print(const QString &file) {
    printed.append(file);
    QFile f(file);
    // An unreadable file adds an empty entry, keeping both lists aligned by index.
    printedBytes.append(f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray());
    if (whilePrinting) whilePrinting();
    if (replies.empty()) return PrintReply::accepted;
    const PrintReply reply = replies.front();
    replies.pop_front();
    return reply;
}
