#pragma once

#include <QStyledItemDelegate>

// The cells of the insurance grid: the name in bold over its small second line, drop-downs for
// the choices (a choice saves at once) and filtered text fields for the numbers. A number is
// handed to the model on Enter and also when the field is left, so nothing typed is dropped.
class InsuranceCellDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override;
};
