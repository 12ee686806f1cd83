#pragma once

#include <QDialog>

class QLabel;

// The rows of the dialog, in the order shown.
enum class AboutField {
    title,
    webAddress,
    authorName,
    authorPhone,
    companyPhone,
    company,
    companyEmail,
    country,
    rights,
};

// "프로그램 정보": the program's title and its maker's particulars, one row each; the web
// address is the one value that reacts to a click.
class AboutProgramDialog : public QDialog {
    Q_OBJECT

public:
    static constexpr int kContentWidth = 460;
    static constexpr int kLabelWidth = 168;

    explicit AboutProgramDialog(QWidget *parent = nullptr);

    // The label and the value of a row.
    QLabel *labelOf(AboutField field) const;
    QLabel *valueOf(AboutField field) const;
};

// Opens the dialog modally and returns when it has closed.
void showAboutProgram(QWidget *context);
// Hands the maker's web address to the desktop; throws a FileSystemError when nothing opens it.
void openAboutProgramHome();
