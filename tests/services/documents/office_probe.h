#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// LibreOffice prints workbooks to PDF as a spreadsheet user would.
namespace officeprobe {

// The bytes saved in the test output folder as `fileName`; gives the path.
QString saveWorkbook(const QByteArray &xlsx, const QString &fileName);
// The PDFs of the given workbook files, converted in one run into the test output folder, in
// the order given; a conversion that fails fails the test with LibreOffice's complaint and
// leaves its entry empty.
QStringList toPdf(const QStringList &workbooks);

}  // namespace officeprobe
