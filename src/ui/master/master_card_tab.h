#pragma once

#include "ui/components/list_row.h"
#include "ui/components/refreshing_page.h"

#include <QList>
#include <QString>

class QPushButton;
class SectionedListView;

// A master-data tab drawn as one scrolling list: headings and buttons on top, then one card
// per entry, read again from the store at every notification of the main state holder. With
// an add label a floating button stands at the lower right.
class MasterCardTab : public RefreshingPage {
    Q_OBJECT

public:
    // Every card of every section, top to bottom.
    const QList<ListRow> &rows() const { return rows_; }
    QPushButton *addButton() const { return add_; }
    SectionedListView *listView() const { return list_; }

protected:
    struct Section {
        QList<QWidget *> headers;
        QList<ListRow> rows;
        QWidget *empty = nullptr;
    };
    struct Content {
        QList<QWidget *> headers;
        QList<ListRow> rows;
        QWidget *empty = nullptr;
        // Further sections below the first, each with its own headings.
        QList<Section> sections;
    };

    MasterCardTab(HrController &hr, const QString &addLabel, QWidget *parent);
    virtual Content read() = 0;
    virtual void add() {}
    void refresh() override;
    void resizeEvent(QResizeEvent *event) override;

    // A card: its title over its subtitle, and what a tap on it does.
    static ListRow card(const QString &title, const QString &subtitle, std::function<void()> onTap);
    // A catalogue entry by its name, its code with its facts under it ("코드 HQ  ·  사용"); the
    // code is the title only while the entry has no name.
    static ListRow codedCard(const QString &name, const QString &code, const QString &facts,
                             std::function<void()> onTap);
    // The card with "삭제" at its right end, which runs `onDelete` at once.
    static ListRow withDelete(ListRow row, std::function<void()> onDelete);
    // A heading and, when given, the muted note under it.
    static QList<QWidget *> heading(const QString &title, const QString &note = QString());

private:
    void placeAdd();

    SectionedListView *list_;
    QPushButton *add_ = nullptr;
    QList<ListRow> rows_;
};
