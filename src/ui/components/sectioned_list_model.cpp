/*
 * Presents several sections as one flat list by turning each row number into a slot within a
 * section. setSections reduces the sections to plain shapes, and row lookups search those shapes
 * before reaching into a section. Rows from a builder are made on demand and kept by row number
 * until the sections are replaced.
 */
#include "ui/components/sectioned_list_model.h"

SectionedListModel::SectionedListModel(QObject *parent) : QAbstractListModel(parent) {}

void SectionedListModel::setSections(QList<ListSection> sections) {
    beginResetModel();
    sections_ = std::move(sections);
    shapes_.clear();
    for (const ListSection &section : sections_) {
        // A negative count is taken as 0, so such a section can still show its empty widget.
        shapes_.append({static_cast<int>(section.items.size()), std::max(0, section.count),
                        section.empty != nullptr});
    }
    // The keys are flat row numbers, so a row kept from the old sections would appear in the wrong
    // place among the new ones.
    built_.clear();
    endResetModel();
}

int SectionedListModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : SectionedRows::rowCount(shapes_);
}

SectionedRows::Slot SectionedListModel::slotAt(int row) const {
    return SectionedRows::locate(shapes_, row);
}

QWidget *SectionedListModel::widgetAt(int row) const {
    const SectionedRows::Slot slot = slotAt(row);
    if (slot.section < 0) {
        return nullptr;
    }
    const ListSection &section = sections_.at(slot.section);
    switch (slot.kind) {
    case SectionedRows::Kind::Item:
        return section.items.at(slot.index);
    case SectionedRows::Kind::Empty:
        return section.empty;
    case SectionedRows::Kind::Built:
        break;
    }
    return nullptr;
}

const ListRow *SectionedListModel::builtRow(int row) const {
    const SectionedRows::Slot slot = slotAt(row);
    if (slot.section < 0 || slot.kind != SectionedRows::Kind::Built) {
        return nullptr;
    }
    auto found = built_.find(row);
    if (found == built_.end()) {
        const ListSection &section = sections_.at(slot.section);
        // A section without a builder gets a blank row, which is kept like a built one.
        found = built_.insert(row, section.builder ? section.builder(slot.index) : ListRow{});
    }
    // Points into the hash, where a later insert can move entries, so use it before asking for
    // another row.
    return &found.value();
}

QVariant SectionedListModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid()) {
        return {};
    }
    // Asking for any role builds the row if it does not exist yet.
    const ListRow *row = builtRow(index.row());
    if (!row) {
        return {};
    }
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return row->title;
    case Qt::ToolTipRole:
        return row->subtitle.isEmpty() ? QVariant() : QVariant(row->subtitle);
    default:
        return {};
    }
}

Qt::ItemFlags SectionedListModel::flags(const QModelIndex &index) const {
    if (!index.isValid()) {
        return Qt::NoItemFlags;
    }
    if (slotAt(index.row()).kind != SectionedRows::Kind::Built) {
        return Qt::ItemIsEnabled;
    }
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}
