/*
 * Turns a payroll's items into table rows grouped under heading rows, and answers the view's
 * questions about them. setLines works out once for each row whether it may be edited or deleted;
 * isEditable, isDeletable and data then read those stored flags instead of judging the item again.
 * Headings and lines share one row numbering in rows_, so a row number holds only until the next
 * setLines.
 */
#include "ui/payroll/pay_line_model.h"

#include "db/payroll_line_composition.h"
#include "models/stored_codes.h"
#include "theme/app_colors.h"
#include "ui/components/ui_fonts.h"
#include "utils/format.h"

void PayLineModel::setLines(const std::vector<PayrollItem> &items, bool locked) {
    beginResetModel();
    rows_.clear();
    const std::pair<const char *, const char *> groups[] = {{PayLineKind::allowance, "지급"},
                                                            {PayLineKind::deduction, "공제"},
                                                            {PayLineKind::employer, "회사부담"}};
    // The outer loop fixes the order of the groups, and items keep their given order inside a
    // group. A heading is added even when its group has no items, so an empty list still gives
    // three rows. An item whose kind matches none of the groups gets no row.
    for (const auto &[kind, heading] : groups) {
        Row head;
        head.heading = QString::fromUtf8(heading);
        rows_.push_back(head);
        for (const PayrollItem &item : items) {
            if (item.itemKind != QLatin1String(kind)) continue;
            Row row;
            row.item = item;
            const bool employer = item.itemKind == QLatin1String(PayLineKind::employer);
            // Editing depends on the kind and the type code, deleting only on isManual, so a line
            // can have one right without the other.
            row.editable =
                !locked && !employer && !PayrollLineComposition::isStatutory(item.typeCode);
            row.deletable = !locked && item.isManual;
            rows_.push_back(row);
        }
    }
    endResetModel();
}

// A row out of range gives null just as a heading does, so callers need one test. The pointer
// leads into rows_ and is no longer valid after the next setLines.
const PayrollItem *PayLineModel::line(int row) const {
    if (row < 0 || row >= rowCount() || !rows_[static_cast<std::size_t>(row)].heading.isEmpty())
        return nullptr;
    return &rows_[static_cast<std::size_t>(row)].item;
}

bool PayLineModel::isEditable(int row) const {
    // line must come first: it checks the range, and rows_ is indexed only when it gave a line.
    return line(row) && rows_[static_cast<std::size_t>(row)].editable;
}

bool PayLineModel::isDeletable(int row) const {
    return line(row) && rows_[static_cast<std::size_t>(row)].deletable;
}

int PayLineModel::rowOf(const QString &kind, const QString &code) const {
    for (int row = 0; row < rowCount(); ++row) {
        const PayrollItem *item = line(row);
        // With several lines of the same kind and code, the topmost row is returned.
        if (item && item->itemKind == kind && item->typeCode == code) return row;
    }
    return -1;
}

int PayLineModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int PayLineModel::columnCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : columnCount_;
}

QVariant PayLineModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const Row &row = rows_[static_cast<std::size_t>(index.row())];
    // A heading row keeps both flags at their default false, so the tests on editable and
    // deletable below leave headings out without asking for them.
    const bool heading = !row.heading.isEmpty();
    switch (role) {
    case Qt::DisplayRole:
        if (heading) return index.column() == label ? row.heading : QVariant();
        if (index.column() == label)
            return row.item.typeName + (row.item.isManual ? QStringLiteral(" (수동)") : QString());
        if (index.column() == amount) return won(row.item.amount);
        return row.deletable ? QStringLiteral("✕") : QVariant();
    case Qt::ToolTipRole:
        if (index.column() == remove && row.deletable) return QStringLiteral("삭제");
        if (index.column() == amount && row.editable) return QStringLiteral("금액 바꾸기");
        return {};
    case Qt::FontRole:
        if (heading) return UiFonts::body(QFont::Bold);
        if (index.column() == amount && row.editable) {
            QFont font = UiFonts::body(QFont::DemiBold);
            font.setUnderline(true);
            return font;
        }
        return UiFonts::body();
    case Qt::ForegroundRole:
        if (index.column() == amount && row.editable) return AppColors::current().accent;
        if (index.column() == remove) return AppColors::current().textMuted;
        return {};
    case Qt::TextAlignmentRole:
        if (index.column() == label) return QVariant::fromValue(Qt::AlignVCenter | Qt::AlignLeft);
        return QVariant::fromValue(Qt::AlignVCenter |
                                   (index.column() == amount ? Qt::AlignRight : Qt::AlignHCenter));
    case editableRole:
        return row.editable;
    case deletableRole:
        return row.deletable;
    case headingRole:
        return heading;
    default:
        return {};
    }
}
