/*
 * Draws and edits the cells of the insurance grid, choosing the behaviour per cell from roles the
 * model supplies. The editor role picks a number field, a drop-down or the base class's editor,
 * and the sub-text role switches painting to two lines. Edited values go back through `EditRole`:
 * text for number fields, an entry's index for drop-downs. Unchanged values are held back here, so
 * the model sees only real edits.
 */
#include "ui/payroll_costs/insurance_cell_delegate.h"

#include "ui/payroll_costs/insurance_grid_model.h"
#include "ui/payroll_costs/name_cell_delegate.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPainter>
#include <QRegularExpressionValidator>

namespace {

using Editor = InsuranceGridModel::Editor;

// A cell without this role reads as 0, and so as the enumerator with that value.
Editor editorOf(const QModelIndex &index) {
    return static_cast<Editor>(index.data(InsuranceGridModel::EditorRole).toInt());
}

}  // namespace

// Sub-text takes precedence: a choice cell that has one is painted as two lines, without the
// arrow. Cells with neither go to the base class.
void InsuranceCellDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                  const QModelIndex &index) const {
    const QVariant sub = index.data(InsuranceGridModel::SubTextRole);
    const Editor editor = editorOf(index);
    if (!sub.isValid() && editor != Editor::choice) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    if (sub.isValid()) {
        NameCellDelegate::paintTwoLines(painter, option, index);
        return;
    }
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QString text = opt.text;
    // With the text emptied, the style draws just the item's background and state; the entry and
    // the arrow are then drawn by hand inside the inset area.
    opt.text.clear();
    QStyle *style = opt.widget ? opt.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);
    // A drop-down without an underline: the chosen entry and the arrow.
    const QRect area = opt.rect.adjusted(10, 4, -10, -4);
    // The painter is shared with the cells drawn after this one, so the pen and font are restored
    // afterwards.
    painter->save();
    painter->setPen(opt.palette.color(QPalette::Text));
    painter->setFont(opt.font);
    painter->drawText(area, Qt::AlignVCenter | Qt::AlignLeft, text);
    painter->drawText(area, Qt::AlignVCenter | Qt::AlignRight, QStringLiteral("▾"));
    painter->restore();
}

QWidget *InsuranceCellDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                             const QModelIndex &index) const {
    switch (editorOf(index)) {
    case Editor::decimal:
    case Editor::whole: {
        auto *edit = new QLineEdit(parent);
        edit->setFrame(false);
        edit->setAlignment(Qt::AlignCenter);
        // Typing is filtered as it happens; what still does not parse is the model's to refuse.
        const QString pattern = editorOf(index) == Editor::decimal ? QStringLiteral("[0-9.]*")
                                                                   : QStringLiteral("[0-9]*");
        // Owned by the field, so it is deleted with it. The pattern limits characters, not form:
        // "1.2.3" passes the decimal filter.
        edit->setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), edit));
        return edit;
    }
    case Editor::choice: {
        auto *box = new QComboBox(parent);
        box->addItems(index.data(InsuranceGridModel::ChoicesRole).toStringList());
        // Choosing saves at once; an entry picked again changes nothing in the model.
        connect(box, &QComboBox::activated, this, [this, box] {
            // `createEditor` is const while the signals are not, hence the cast. Committing comes
            // before closing, so the value is read while the box still exists.
            auto *self = const_cast<InsuranceCellDelegate *>(this);
            Q_EMIT self->commitData(box);
            Q_EMIT self->closeEditor(box);
        });
        return box;
    }
    case Editor::none:
        break;
    }
    return QStyledItemDelegate::createEditor(parent, option, index);
}

void InsuranceCellDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const {
    if (auto *edit = qobject_cast<QLineEdit *>(editor)) {
        // Selecting the text lets the first key typed replace the old value.
        edit->setText(index.data(Qt::EditRole).toString());
        edit->selectAll();
        return;
    }
    if (auto *box = qobject_cast<QComboBox *>(editor)) {
        // For a choice cell `EditRole` holds the index into the choices, not the entry's text.
        box->setCurrentIndex(index.data(Qt::EditRole).toInt());
        return;
    }
    QStyledItemDelegate::setEditorData(editor, index);
}

void InsuranceCellDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                         const QModelIndex &index) const {
    if (auto *edit = qobject_cast<QLineEdit *>(editor)) {
        // Unchanged text saves nothing, so leaving a field without typing writes no audit row.
        if (edit->text() == index.data(Qt::EditRole).toString()) return;
        model->setData(index, edit->text(), Qt::EditRole);
        return;
    }
    if (auto *box = qobject_cast<QComboBox *>(editor)) {
        // Picking the current entry again still fires `activated` and closes the editor, but stops
        // here without a write.
        if (box->currentIndex() == index.data(Qt::EditRole).toInt()) return;
        model->setData(index, box->currentIndex(), Qt::EditRole);
        return;
    }
    QStyledItemDelegate::setModelData(editor, model, index);
}
