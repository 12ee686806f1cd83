#pragma once

#include "services/platform/system_printer.h"

#include <QStringList>

// Prints through the CUPS client: "lp" with the file as its one argument, never through a shell.
// The scheduler copies the file when it accepts the job, so the file may go once this returns.
class LpSystemPrinter : public SystemPrinter {
public:
    // lp only hands the file to the scheduler; a minute without an answer means the scheduler
    // is not answering.
    static constexpr int kAnswerWithinMs = 60000;

    explicit LpSystemPrinter(int answerWithinMs = kAnswerWithinMs, QString program = "lp");

    PrintReply print(const QString &file) override;

    // The arguments handed to lp for a file; "--" keeps a name beginning with "-" a file.
    static QStringList argumentsFor(const QString &file);

private:
    int answerWithinMs_;
    QString program_;
};
