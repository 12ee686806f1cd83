/*
 * Shows the fixed allowances in a table with buttons to add and remove rows, and swaps the table
 * for a one-line notice when there are none. The model holds the working rows, the delegate
 * supplies a picker or a digit field for each cell, and the section handles layout and buttons.
 * Adding and removing go through the model, whose row signals call sync() to fit the table to its
 * rows. The caller reads the edited rows back through model().
 */
#include "ui/people/fixed_allowance_section.h"

#include "state/hr_controller.h"
#include "theme/app_colors.h"
#include "ui/components/message_bar.h"
#include "ui/components/plain_label.h"
#include "ui/components/section_title.h"
#include "ui/components/ui_fonts.h"
#include "ui/people/fixed_allowance_model.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// Column 0 is picked from the row's free types, column 1 typed in digits.
class FixedAllowanceDelegate : public QStyledItemDelegate {
public:
    // The typed model pointer is kept because choices() is not part of the general item model
    // interface. The delegate does not own it.
    FixedAllowanceDelegate(FixedAllowanceModel *model, QObject *parent)
        : QStyledItemDelegate(parent), model_(model) {}

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &,
                          const QModelIndex &index) const override {
        if (index.column() == 0) {
            auto *box = new QComboBox(parent);
            // The list is built when the editor opens, so it reflects the types the other rows
            // hold at that moment. The label is shown and the code travels as the item's data.
            for (const auto &[code, label] : model_->choices(index.row()))
                box->addItem(label, code);
            return box;
        }
        auto *edit = new QLineEdit(parent);
        // Stops other characters while typing; the model checks again in setData(), which also
        // covers values that do not come from this editor.
        edit->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
        return edit;
    }
    void setEditorData(QWidget *editor, const QModelIndex &index) const override {
        if (auto *box = qobject_cast<QComboBox *>(editor)) {
            // Matches by code, not by label. choices() includes the row's own code, so it is
            // found; an empty code that no type has gives -1 and leaves the picker without a
            // selection.
            box->setCurrentIndex(box->findData(index.data(Qt::EditRole)));
        } else {
            static_cast<QLineEdit *>(editor)->setText(index.data(Qt::EditRole).toString());
        }
    }
    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override {
        if (auto *box = qobject_cast<QComboBox *>(editor)) {
            // With nothing picked the data is an invalid variant, which the model stores as an
            // empty code, and amounts() leaves such a row out.
            model->setData(index, box->currentData(), Qt::EditRole);
        } else {
            model->setData(index, static_cast<QLineEdit *>(editor)->text(), Qt::EditRole);
        }
    }

private:
    FixedAllowanceModel *model_;
};

}  // namespace

FixedAllowanceSection::FixedAllowanceSection(HrController &hr,
                                             const QList<FixedAllowanceAmount> &stored,
                                             QWidget *parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("fixedAllowanceSection"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(new SectionTitle(QStringLiteral("고정 수당"), nullptr, this));
    auto *note = plainLabel(
        QStringLiteral(
            "기준에서 고정으로 둔 수당만 매달 급여에 넣습니다. 기본급·식대·교통비·연장·야간·휴일은 "
            "여기서 "
            "넣지 않습니다. 비과세 수당은 소득세와 4대보험 보수에서 빼며, 결근·무급·중도 입퇴사는 "
            "식대처럼 일할합니다."),
        UiFonts::smallBody(), AppColors::current().textMuted, this);
    column->addWidget(note);

    model_ = new FixedAllowanceModel(this);
    // The types are read once here, so changes made to them later do not reach the pickers of an
    // open section.
    model_->setTypes(hr.fixedAllowanceTypes());
    model_->setAmounts(stored);
    table_ = new QTableView(this);
    table_->setObjectName(QStringLiteral("fixedAllowanceTable"));
    table_->setModel(model_);
    // The view does not take ownership of a delegate, so the table is given as its parent to have
    // it deleted.
    table_->setItemDelegate(new FixedAllowanceDelegate(model_, table_));
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Editing starts on any trigger, including a cell becoming current, so one click opens the
    // picker or the amount field.
    table_->setEditTriggers(QAbstractItemView::AllEditTriggers);
    column->addWidget(table_);
    empty_ = new QLabel(QStringLiteral("등록된 고정 수당이 없습니다."), this);
    empty_->setTextFormat(Qt::PlainText);
    column->addWidget(empty_);

    auto *buttons = new QHBoxLayout;
    add_ = new QPushButton(QStringLiteral("고정 수당 추가"), this);
    add_->setProperty("variant", QStringLiteral("text"));
    remove_ = new QPushButton(QStringLiteral("삭제"), this);
    remove_->setProperty("variant", QStringLiteral("text"));
    buttons->addWidget(add_);
    buttons->addWidget(remove_);
    buttons->addStretch(1);
    column->addLayout(buttons);
    connect(add_, &QPushButton::clicked, this, [this] { addRow(); });
    connect(remove_, &QPushButton::clicked, this, [this] { removeSelected(); });
    // Only inserts and removals change the height; an edited cell leaves the layout alone.
    connect(model_, &QAbstractItemModel::rowsInserted, this, [this] { sync(); });
    connect(model_, &QAbstractItemModel::rowsRemoved, this, [this] { sync(); });
    // The stored rows were set before the signals were connected, and by a reset that neither
    // connection listens to, so the first layout needs this direct call.
    sync();
}

void FixedAllowanceSection::addRow() {
    // A refusal means that no type is free, either because each is in use or because none exists,
    // and the user is told instead of getting an empty row.
    if (!model_->addRow()) {
        MessageBar::show(
            this, QStringLiteral("추가할 고정 수당이 없습니다. 기준에서 고정 수당을 만드세요."));
    }
}

void FixedAllowanceSection::removeSelected() {
    // Goes by the current cell, which also exists while an editor is open. Without one the click
    // does nothing.
    const QModelIndex current = table_->currentIndex();
    if (current.isValid()) model_->removeRow(current.row());
}

void FixedAllowanceSection::sync() {
    const int rows = model_->rowCount();
    table_->setVisible(rows > 0);
    // The table is made as tall as its content. Three rows take the header height plus 3 * 40 + 4
    // = 124 pixels. The 40 must match the row height set below.
    table_->setFixedHeight(table_->horizontalHeader()->sizeHint().height() + rows * 40 + 4);
    // Heights are set for each row again, because a newly inserted row starts with the header's
    // default height.
    for (int r = 0; r < rows; ++r) table_->setRowHeight(r, 40);
    empty_->setVisible(rows == 0);
    remove_->setVisible(rows > 0);
}
