#pragma once

#include "models/inbox_document.h"
#include "ui/components/refreshing_page.h"

#include <QString>
#include <QtGlobal>

#include <optional>
#include <vector>

class ChoicePicker;
class EmptyState;
class QButtonGroup;
class QLabel;
class QVBoxLayout;
class QWidget;
class WorkCardList;
class WorkCardModel;

// "내 문서": every document that concerns one chosen employee, counted by state and filtered by
// kind, each opened where it is handled. The tab writes nothing; the chosen employee and the
// kind filter live only as long as the tab.
class MyDocumentsTab : public RefreshingPage {
    Q_OBJECT

public:
    explicit MyDocumentsTab(HrController &hr, QWidget *parent = nullptr);

    std::optional<qint64> employeeId() const { return employeeId_; }
    const QString &kindFilter() const { return kind_; }
    // The entries of the chosen employee after the feature switches, and those the list shows.
    const std::vector<InboxDocument> &entries() const { return entries_; }
    const std::vector<InboxDocument> &shown() const { return shown_; }

    ChoicePicker *employeePicker() const { return employee_; }
    QButtonGroup *kindChips() const { return chips_; }
    // The four count figures: all, "조치 필요", "진행", "완료".
    QLabel *countFigure(int card) const { return figures_.at(static_cast<std::size_t>(card)); }
    QLabel *actionBand() const { return band_; }
    QLabel *countLine() const { return count_; }
    WorkCardModel *cards() const { return cards_; }
    WorkCardList *list() const { return list_; }
    EmptyState *noEmployee() const { return noEmployee_; }
    EmptyState *nothingShown() const { return nothingShown_; }

    void setKindFilter(const QString &kind);
    // Opens a shown entry where its record is handled.
    void open(int row);

Q_SIGNALS:
    // The contract preview and the certificate screen are pages pushed over the current one;
    // whoever owns the page stack answers these.
    void contractRequested(qint64 contractId);
    void certificateRequested(qint64 employeeId, const QString &certType, const QString &purpose,
                              const QString &submitTo);

protected:
    void refresh() override;

private:
    // The sections of the page, top to bottom; each adds itself to `column`.
    void buildHeading(QVBoxLayout *column);
    void buildEmployeePicker(QVBoxLayout *column);
    void buildCounts(QVBoxLayout *column);
    void buildActionBand(QVBoxLayout *column);
    void buildKindChips(QVBoxLayout *column);
    void buildList(QVBoxLayout *column);

    std::optional<qint64> employeeId_;
    QString kind_;
    std::vector<InboxDocument> entries_;
    std::vector<InboxDocument> shown_;
    QWidget *body_;
    ChoicePicker *employee_;
    QButtonGroup *chips_;
    std::vector<QLabel *> figures_;
    QLabel *band_;
    QLabel *count_;
    WorkCardModel *cards_;
    WorkCardList *list_;
    EmptyState *noEmployee_;
    EmptyState *nothingShown_;
};
