#pragma once

#include "ui/components/refreshing_page.h"

#include <QtGlobal>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;

// One employee's certificate on paper, pushed over the page that opened it: the kind, purpose
// and submit-to text chosen here show at once in the preview; it prints and records an issue.
class CertificateScreen : public RefreshingPage {
    Q_OBJECT

public:
    CertificateScreen(HrController &hr, qint64 employeeId, const QString &certType,
                      const QString &purpose, const QString &submitTo, QWidget *parent = nullptr);

    qint64 employeeId() const { return employeeId_; }
    QString kind() const { return kind_; }
    QString purposeText() const;
    QString purposeLine() const;
    QLabel *title() const { return title_; }
    QComboBox *kindBox() const { return kindBox_; }
    QComboBox *purposeBox() const { return purposeBox_; }
    QLineEdit *ownPurpose() const { return ownPurpose_; }
    QLineEdit *submitTo() const { return submitTo_; }
    QScrollArea *preview() const { return preview_; }
    QLabel *emptyLine() const { return empty_; }
    QPushButton *printButton() const { return printButton_; }
    QPushButton *issueButton() const { return issueButton_; }
    QPushButton *pdfButton() const { return pdfButton_; }
    QPushButton *excelButton() const { return excelButton_; }
    QPushButton *signButton() const { return signButton_; }

    void print();
    void issue();
    // Asks where, then writes the PDF or the workbook of the certificate as it stands.
    void save(bool workbook);
    // The issuer's signature for this employee and kind.
    void sign();

protected:
    void refresh() override;

private:
    qint64 employeeId_;
    QString kind_;
    QLabel *title_;
    QComboBox *kindBox_;
    QComboBox *purposeBox_;
    QLineEdit *ownPurpose_;
    QLineEdit *submitTo_;
    QPushButton *printButton_;
    QPushButton *issueButton_;
    QPushButton *pdfButton_;
    QPushButton *excelButton_;
    QPushButton *signButton_;
    QScrollArea *preview_;
    QLabel *empty_;
};
