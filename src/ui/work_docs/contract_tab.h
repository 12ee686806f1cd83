#pragma once

#include "models/employment_contract.h"
#include "ui/components/refreshing_page.h"
#include "ui/components/shell_context.h"
#include "ui/work_docs/contract_document_actions.h"

#include <QtGlobal>

#include <vector>

class EmptyState;
class QPushButton;
class QWidget;
class WorkCardList;
class WorkCardModel;

// "근로계약서": every employment contract as a card, registered and edited in one dialog, each
// one or all of them printed or saved as PDF and workbook, and a card opening its paper preview.
class ContractTab : public RefreshingPage {
    Q_OBJECT

public:
    explicit ContractTab(const ShellContext &context, QWidget *parent = nullptr);

    WorkCardModel *cards() const { return cards_; }
    WorkCardList *list() const { return list_; }
    EmptyState *emptyState() const { return empty_; }
    QWidget *allRow() const { return allRow_; }
    QPushButton *printAllButton() const { return printAll_; }
    QPushButton *pdfAllButton() const { return pdfAll_; }
    QPushButton *excelAllButton() const { return excelAll_; }
    QPushButton *addButton() const { return add_; }
    bool busy() const { return actions_.busy(); }

    // What a card's action of that label does; the row is the card's.
    void act(int row, const QString &action);
    void preview(qint64 contractId);

protected:
    void refresh() override;

private:
    void showBusy();

    ShellContext context_;
    ContractDocumentActions actions_;
    std::vector<EmploymentContract> shown_;
    WorkCardModel *cards_;
    WorkCardList *list_;
    EmptyState *empty_;
    QWidget *allRow_;
    QPushButton *printAll_;
    QPushButton *pdfAll_;
    QPushButton *excelAll_;
    QPushButton *add_;
};
