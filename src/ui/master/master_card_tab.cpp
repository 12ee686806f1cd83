/*
 * Turns the Content a subclass returns from read() into the sections of one scrolling list and
 * floats an optional add button over it. refresh() takes the content, records all cards in rows_
 * and hands the sections to the list. The static helpers build the cards and headings that
 * subclasses put into their Content.
 */
#include "ui/master/master_card_tab.h"

#include "theme/app_colors.h"
#include "ui/components/ui_fonts.h"
#include "ui/components/plain_label.h"
#include "ui/components/section_title.h"
#include "ui/components/sectioned_list_view.h"

#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QResizeEvent>
#include <QVBoxLayout>

// The bottom margin of 72 lets the last card scroll clear of the button, which at its least height
// of 44 stands 20 above the edge and so covers 64. The list is not filled here, as read() is still
// pure virtual at this point; subclasses do the first refresh.
MasterCardTab::MasterCardTab(HrController &hr, const QString &addLabel, QWidget *parent)
    : RefreshingPage(hr, parent), list_(new SectionedListView({}, QMargins(20, 16, 20, 72), this)) {
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(list_);
    // With no label add_ stays null, so addButton() returns null and placeAdd() does nothing.
    if (!addLabel.isEmpty()) {
        add_ = new QPushButton(addLabel, this);
        add_->setObjectName(QStringLiteral("addButton"));
        add_->setProperty("variant", QStringLiteral("filled"));
        add_->setCursor(Qt::PointingHandCursor);
        connect(add_, &QPushButton::clicked, this, [this] { run([this] { add(); }); });
        add_->raise();
    }
}

void MasterCardTab::refresh() {
    Content content = read();
    const auto section = [](QList<QWidget *> headers, const QList<ListRow> &rows, QWidget *empty) {
        // The row getter holds its own copy of the rows, because content ends with refresh() while
        // the list may ask for rows later.
        return ListSection{std::move(headers), static_cast<int>(rows.size()),
                           [rows](int i) { return rows.at(i); }, empty};
    };
    // rows_ runs on across sections: after a first section of 3 cards, index 3 is the first card
    // of the next.
    rows_ = content.rows;
    QList<ListSection> sections{section(content.headers, content.rows, content.empty)};
    for (const Section &more : std::as_const(content.sections)) {
        rows_ += more.rows;
        sections << section(more.headers, more.rows, more.empty);
    }
    list_->setSections(std::move(sections));
    placeAdd();
}

void MasterCardTab::resizeEvent(QResizeEvent *event) {
    RefreshingPage::resizeEvent(event);
    placeAdd();
}

void MasterCardTab::placeAdd() {
    if (!add_) return;
    add_->adjustSize();
    // The button is in no layout, so its place is worked out here after each refresh and resize. A
    // hint of 90×32 grows to 120×44, and in an 800×600 tab it lands at (656, 536).
    const QSize size = add_->sizeHint().expandedTo(QSize(120, 44));
    add_->setGeometry(width() - size.width() - 24, height() - size.height() - 20, size.width(),
                      size.height());
    add_->raise();
}

ListRow MasterCardTab::codedCard(const QString &name, const QString &code, const QString &facts,
                                 std::function<void()> onTap) {
    // Joining only the parts that are present leaves no stray separator when the code or the facts
    // are empty.
    QStringList under;
    if (!code.isEmpty()) under << QStringLiteral("코드 ") + code;
    if (!facts.isEmpty()) under << facts;
    return card(name.isEmpty() ? code : name, under.join(QStringLiteral("  ·  ")),
                std::move(onTap));
}

ListRow MasterCardTab::card(const QString &title, const QString &subtitle,
                            std::function<void()> onTap) {
    ListRow row;
    row.title = title;
    row.subtitle = subtitle;
    row.onTap = std::move(onTap);
    return row;
}

ListRow MasterCardTab::withDelete(ListRow row, std::function<void()> onDelete) {
    row.trailing = QStringLiteral("삭제");
    row.trailingColor = AppColors::current().danger;
    row.onTrailingTap = std::move(onDelete);
    return row;
}

QList<QWidget *> MasterCardTab::heading(const QString &title, const QString &note) {
    // The widgets are made without a parent and anew on each call, so every refresh needs its own
    // set.
    QList<QWidget *> widgets{new SectionTitle(title)};
    if (!note.isEmpty()) {
        widgets << plainLabel(note, UiFonts::smallBody(), AppColors::current().textMuted, nullptr);
    }
    return widgets;
}
