#pragma once

#include "models/certificate_issue.h"
#include "ui/components/refreshing_page.h"

#include <QtGlobal>

#include <optional>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QStandardItemModel;
class QStackedWidget;

// "증명서": records a certificate issue for an employee and opens its page for printing, or
// lists every issue of the company, newest first, to open a page again without a new issue.
class CertificateIssueTab : public RefreshingPage {
    Q_OBJECT

public:
    explicit CertificateIssueTab(HrController &hr, QWidget *parent = nullptr);

    std::optional<qint64> chosenEmployee() const { return chosen_; }
    QPushButton *formSwitch() const { return formSwitch_; }
    QPushButton *historySwitch() const { return historySwitch_; }
    QComboBox *employeeBox() const { return employee_; }
    QComboBox *kindBox() const { return kind_; }
    QComboBox *purposeBox() const { return purpose_; }
    QLineEdit *ownPurpose() const { return ownPurpose_; }
    QLineEdit *submitTo() const { return submitTo_; }
    QStandardItemModel *history() const { return history_; }
    QLabel *emptyLine() const { return empty_; }

    void issue();
    // Opens the page of the history row again; records nothing.
    void reprint(int row);

protected:
    void refresh() override;

private:
    void setHistoryMode(bool on);

    bool historyMode_ = false;
    std::optional<qint64> chosen_;
    std::vector<CertificateIssue> issues_;
    QPushButton *formSwitch_;
    QPushButton *historySwitch_;
    QWidget *form_;
    QComboBox *employee_;
    QComboBox *kind_;
    QComboBox *purpose_;
    QLineEdit *ownPurpose_;
    QLineEdit *submitTo_;
    QWidget *historyPane_;
    QStandardItemModel *history_;
    QListView *historyView_;
    QPushButton *reprintButton_;
    QLabel *empty_;
};
