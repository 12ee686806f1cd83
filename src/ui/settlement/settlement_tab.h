#pragma once

#include "ui/components/list_row.h"
#include "ui/components/refreshing_page.h"
#include "ui/components/shell_context.h"

#include <QList>
#include <QPointer>
#include <QString>

struct ListSection;
class QComboBox;
class QHBoxLayout;
class QVBoxLayout;
class QPushButton;
class SectionedListView;

// The sections a settlement tab shows: its employees ("사원"), the history of calculations
// ("산정 이력") and the year-end tiles ("정산").
enum class SettlementSection { employees, history, tiles };

// A settlement tab of the payroll section: one scrolling list whose head is the heading, its
// note and a row of controls, followed by sections of rows drawn by the list itself. Every
// notification of the holder builds the sections again from the store.
class SettlementTab : public RefreshingPage {
    Q_OBJECT

public:
    SettlementTab(const ShellContext &context, const QString &heading, const QString &note,
                  QWidget *parent = nullptr);

    SectionedListView *list() const { return list_; }
    // The rows of the section; empty when it is not shown.
    QList<ListRow> rows(SettlementSection section) const;
    // The compact notice's title when it stands in for a section, else empty.
    QString emptyTitle() const;

protected:
    // Builds the controls row afresh: the buttons are made again at every refresh, and the tab
    // keeps the ones it returns.
    QHBoxLayout *startControls();
    QPushButton *addButton(const QString &label, bool filled, bool enabled,
                           const std::function<void()> &handler);
    // A year picker labelled `label`; choosing calls `onYear` with the year.
    QComboBox *addYearPicker(const QString &label, const QList<int> &years, int shown,
                             const std::function<void(int)> &onYear);
    // The sections in order, with what each is.
    void setSections(QList<ListSection> sections, const QList<SettlementSection> &kinds);
    // The stack page opened over the shell.
    void open(QWidget *page);
    // A row in the accent's status colour whose tap opens the page `makePage` builds.
    ListRow openingRow(const QString &title, const QString &subtitle, const QString &status,
                       std::function<QWidget *()> makePage);
    // The history section "산정 이력", only when there is something in it.
    void addHistory(QList<ListSection> &sections, QList<SettlementSection> &kinds, int count,
                    std::function<ListRow(int)> builder);
    ShellContext context_;

private:
    QString heading_;
    QString note_;
    SectionedListView *list_;
    QVBoxLayout *controlsSlot_;
    QPointer<QWidget> controls_;
    QList<SettlementSection> kinds_;
    QString emptyTitle_;
};

// One section under a section title: the rows, or a compact notice in their place.
ListSection titledSection(const QString &title, int count, std::function<ListRow(int)> builder,
                          const QString &emptyTitle = QString(), QWidget *parent = nullptr);
