#pragma once

#include "ui/components/refreshing_page.h"
#include "ui/components/shell_context.h"

#include <QDate>

#include <functional>
#include <optional>

struct AttendanceMonthGaps;
class AttendanceListModel;
class ChoicePicker;
class EmptyState;
class QLabel;
class QPushButton;
class QVBoxLayout;
class StatusChip;
class WorkCardList;

// "근태": one month's attendance, for everyone or one employee, with hand entry of a day and the
// month's closing and reopening. Closing checks the month's gaps first; a month closed before its
// last day says which days and hourly employees that leaves out. The listed records can be saved
// as the month's workbook.
class AttendanceTab : public RefreshingPage {
    Q_OBJECT

public:
    explicit AttendanceTab(const ShellContext &context, QWidget *parent = nullptr);

    // The day the tab counts from; today unless a test fixes it. Set before the first refresh
    // matters: `setToday` reads again.
    void setToday(std::function<QDate()> today);

    int year() const { return year_; }
    int month() const { return month_; }
    std::optional<qint64> employeeFilter() const { return employeeFilter_; }

    ChoicePicker *yearPicker() const { return yearPicker_; }
    ChoicePicker *monthPicker() const { return monthPicker_; }
    ChoicePicker *employeePicker() const { return employeePicker_; }
    AttendanceListModel *model() const { return model_; }
    WorkCardList *list() const { return list_; }
    EmptyState *emptyState() const { return empty_; }
    QLabel *monthTitle() const { return monthTitle_; }
    QLabel *monthSubtitle() const { return monthSubtitle_; }
    QPushButton *lockButton() const { return lockButton_; }
    QPushButton *entryButton() const { return entryButton_; }
    QPushButton *excelButton() const { return excelButton_; }
    QList<StatusChip *> chips() const { return {recordsChip_, lateChip_, absentChip_}; }
    bool monthClosed() const { return closed_; }

    // "근태 입력" for the row, or a new entry without one.
    void edit(std::optional<int> row = std::nullopt);
    // "마감" or "마감 해제".
    void toggleLock();
    // "월 근태 엑셀": the listed records as a workbook.
    void saveExcel();

protected:
    void refresh() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // The tab's sections, top to bottom.
    void buildPickers(QVBoxLayout *column);
    void buildMonthCard(QVBoxLayout *column);
    void buildChipRow(QVBoxLayout *column);
    void buildList(QVBoxLayout *column);
    void buildEntryButton();

    void closeMonth();
    void placeButton();
    QStringList hourlyEmployeesLosingDays(const AttendanceMonthGaps &gaps) const;

    ShellContext context_;
    std::function<QDate()> today_ = [] { return QDate::currentDate(); };
    int year_;
    int month_;
    std::optional<qint64> employeeFilter_;
    bool closed_ = false;

    ChoicePicker *yearPicker_;
    ChoicePicker *monthPicker_;
    ChoicePicker *employeePicker_;
    QLabel *lockIcon_;
    QLabel *monthTitle_;
    QLabel *monthSubtitle_;
    QPushButton *lockButton_;
    StatusChip *recordsChip_ = nullptr;
    StatusChip *lateChip_ = nullptr;
    StatusChip *absentChip_ = nullptr;
    class QHBoxLayout *chipRow_;
    AttendanceListModel *model_;
    WorkCardList *list_;
    EmptyState *empty_;
    QPushButton *entryButton_;
    QPushButton *excelButton_;
};
