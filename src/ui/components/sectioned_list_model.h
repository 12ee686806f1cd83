#pragma once

#include "ui/components/list_section.h"
#include "ui/components/sectioned_rows.h"

#include <QAbstractListModel>
#include <QHash>

// The rows of all sections as one list; built rows are made the first time something asks for them.
class SectionedListModel : public QAbstractListModel {
    Q_OBJECT

public:
    explicit SectionedListModel(QObject *parent = nullptr);

    void setSections(QList<ListSection> sections);
    const QList<ListSection> &sections() const { return sections_; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    SectionedRows::Slot slotAt(int row) const;
    // The fixed or empty widget of the row, or null for a built row.
    QWidget *widgetAt(int row) const;
    // The built row, made on first use; null for a widget row.
    const ListRow *builtRow(int row) const;
    // How many rows have been built so far.
    int builtCount() const { return static_cast<int>(built_.size()); }

private:
    QList<ListSection> sections_;
    QList<SectionedRows::Shape> shapes_;
    mutable QHash<int, ListRow> built_;
};
