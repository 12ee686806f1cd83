#pragma once

#include <QString>

namespace testsupport {

// The private home folder that the test main created for this run.
QString tempHome();

// A fresh empty folder below the private home, removed with the run.
QString freshDir(const QString &prefix = QStringLiteral("case"));

// Where tests drop pictures and files for a person to look at.
QString outputDir();

}  // namespace testsupport
