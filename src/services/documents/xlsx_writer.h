#pragma once

#include "services/documents/excel_sheet.h"

#include <QByteArray>

// Encodes our sheet model as an XLSX file through libxlsxwriter, which writes files only: the
// workbook and its scratch files go to a new folder only this user can open (0700), the result
// is read back and the folder removed. Text cells are written as strings, never as formulas.
class XlsxWriter {
public:
    XlsxWriter() = delete;

    // The file's bytes, sized as the sheets say (the styling layer sizes them first). Throws
    // FileSystemError when the scratch folder cannot be made, StateError when the encoder fails.
    static QByteArray encode(const ExcelWorkbook &workbook);
};
