#pragma once

#include <QWidget>

// A navy bar and a navy heading over a block of the sheet.
class DocumentSectionLabel : public QWidget {
    Q_OBJECT

public:
    explicit DocumentSectionLabel(const QString &text, QWidget *parent = nullptr);
};
