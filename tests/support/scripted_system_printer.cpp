#include "support/scripted_system_printer.h"

#include <QFile>

int ScriptedSystemPrinter::print(const QString &file) {
    printed.append(file);
    QFile f(file);
    printedBytes.append(f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray());
    if (exitCodes.empty()) return 0;
    const int code = exitCodes.front();
    exitCodes.pop_front();
    return code;
}
