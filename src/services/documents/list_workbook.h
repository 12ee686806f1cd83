#pragma once

#include "services/documents/excel_sheet.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The layout every list workbook shares: a title in row 0, an optional note in row 1, an optional
// section row, the header row and one data row per record below it, every second one striped.
struct ListSheetLayout {
    QString sheetName;
    QString title;
    std::optional<QString> note;
    QStringList headers;
    int headerRow = 3;
    std::optional<QString> section;  // in row 2
};

using ListRow = QList<ExcelValue>;

class ListWorkbook {
public:
    ListWorkbook() = delete;

    // Fills the sheet; gives the row below the last data row. Titles, notes and sections are
    // merged over the header count.
    static int fill(ExcelSheet &sheet, const ListSheetLayout &layout, const QList<ListRow> &rows);
    // A workbook of that one sheet, encoded.
    static QByteArray bytes(const ListSheetLayout &layout, const QList<ListRow> &rows);

    // An absent text as the empty text, so every cell of a data row exists.
    static QString text(const std::optional<QString> &value) { return value.value_or(QString()); }
};
