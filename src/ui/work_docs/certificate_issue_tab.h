#pragma once

#include "models/certificate_issue.h"
#include "ui/components/refreshing_page.h"

#include <QtGlobal>

#include <optional>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;
class WorkCardList;
class WorkCardModel;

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
    // One card per issue, each with its own "다시 인쇄".
    WorkCardModel *history() const { return history_; }
    WorkCardList *historyList() const { return historyView_; }
    QLabel *ownPurposeCaption() const { return ownPurposeCaption_; }
    static QString reprintLabel() { return QStringLiteral("다시 인쇄"); }
    QLabel *emptyLine() const { return empty_; }

    void issue();
    // Opens the page of the history row again; records nothing.
    void reprint(int row);

protected:
    void refresh() override;

private:
    // The sections of the tab, top to bottom; each adds itself to `column`.
    void buildHeading(QVBoxLayout *column);
    void buildModeSwitch(QVBoxLayout *column);
    // Returns the issue button.
    QPushButton *buildForm(QVBoxLayout *column);
    void buildHistory(QVBoxLayout *column);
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
    QLabel *ownPurposeCaption_ = nullptr;
    QLineEdit *submitTo_;
    QWidget *historyPane_;
    WorkCardModel *history_;
    WorkCardList *historyView_;
    QLabel *empty_;
};
