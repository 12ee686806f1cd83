#pragma once

#include <QStyledItemDelegate>

// Paints a list row as a card: an optional round badge, the title over one or two lines, and
// an optional status chip with a chevron, on the surface colour with a border. The rows give
// their parts through the roles below; the display text is the title.
class PeopleCardDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    enum Role {
        badgeRole = Qt::UserRole + 40,  // text in the round badge; none: no badge
        linesRole,                      // QStringList, the lines under the title
        chipRole,                       // status chip text; none: no chip and no chevron
        chipColorRole,
    };
    static constexpr int kGap = 8;

    // `lines`: how many lines under the title each card has room for.
    explicit PeopleCardDelegate(int lines, QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // The card's height without the gap below it.
    static constexpr int cardHeight(int lines) { return 44 + 18 * lines; }

private:
    int lines_;
};
