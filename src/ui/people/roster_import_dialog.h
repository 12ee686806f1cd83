#pragma once

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

// "근로자 일괄등록": one field for lines copied out of a spreadsheet, empty under an example line
// of the import format shown as its hint.
class RosterImportDialog : public QDialog {
    Q_OBJECT

public:
    static const QString kExampleLine;

    explicit RosterImportDialog(QWidget *parent = nullptr);

    QString text() const;
    QPlainTextEdit *field() const { return field_; }
    QPushButton *registerButton() const { return register_; }

private:
    QPlainTextEdit *field_;
    QPushButton *register_;
};
