#pragma once

#include "models/calendar_event.h"
#include "ui/components/shell_context.h"

#include <QDate>
#include <QWidget>

#include <vector>

class BackupNudgeBanner;
class HrController;
class LoadingView;
class QScrollArea;
class QVBoxLayout;

// The page of the section "현황": the backup reminder, the header with its shortcuts, the
// first-run guide while the company has no employee, the pay month's progress, ten figures
// that open their screens, and the calendar with the chosen day and the coming 45 days.
// The page stays while its section is shown and draws itself again, with fresh queries, on
// every notification of the holder; the shown month and the chosen day live only as long.
class DashboardScreen : public QWidget {
    Q_OBJECT

public:
    explicit DashboardScreen(const ShellContext &context, QWidget *parent = nullptr);

    static constexpr int kUpcomingDays = 45;
    static constexpr int kUpcomingMax = 8;

    // The first event of each (kind, title) in the order given, at most eight.
    static std::vector<CalendarEvent> upcomingHighlights(const std::vector<CalendarEvent> &events);

    // The first day of the month the calendar shows.
    QDate month() const { return month_; }
    QDate selectedDate() const { return selectedDate_; }
    BackupNudgeBanner *backupBanner() const { return banner_; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    // Reads the holder and the store afresh and draws every part below the backup card.
    void refresh();
    void redrawCalendar();
    void clearSections();
    void addSection(QWidget *section);

    QWidget *buildHeader(const QString &companyName);
    QWidget *buildFigures();
    QWidget *buildCalendar();

    void changeMonth(const QDate &month);
    void selectDay(const QDate &day);
    void openEmployeeForm();
    void go(const QString &section, int tab = 0);
    bool compactNow() const;

    ShellContext context_;
    HrController &hr_;
    QDate month_;
    QDate selectedDate_;
    bool compact_ = false;

    LoadingView *loading_ = nullptr;
    QScrollArea *scroll_ = nullptr;
    QWidget *column_ = nullptr;
    QVBoxLayout *columnLayout_ = nullptr;
    BackupNudgeBanner *banner_ = nullptr;
    std::vector<QWidget *> sections_;
    QWidget *calendar_ = nullptr;
};
