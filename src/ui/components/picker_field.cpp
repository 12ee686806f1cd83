/*
 * Turns a line edit into a field whose text comes from a picker, with trailing actions to clear it
 * or to open the picker. Clicks and keys on the edit pass through eventFilter, which opens the
 * picker while the edit is read-only; after makeTypeable it lets them through and takes only
 * Enter, to commit. A picker shown through runPicker hands its value back in accept, which runs on
 * confirmation alone. A change of text, typed or set in code, updates the clear button first and
 * is then signalled.
 */
#include "ui/components/picker_field.h"

#include "ui/components/component_icons.h"
#include "ui/components/guarded_call.h"
#include "ui/components/question_dialog.h"
#include "theme/app_colors.h"
#include "ui/components/theme_follower.h"

#include <QAction>
#include <QDialog>
#include <QVBoxLayout>
#include <QEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>

namespace {

QIcon inTextColour(const QIcon &icon) {
    return QIcon(ComponentIcons::tinted(icon, 18, AppColors::current().textMuted, 2.0));
}

}  // namespace

PickerField::PickerField(const QString &label, const QString &text, bool allowClear,
                         const QIcon &pickerIcon, const QString &pickerTip, QWidget *parent)
    : InputFrame(label, new QLineEdit, parent), allowClear_(allowClear) {
    QLineEdit *edit = lineEdit();
    edit->setReadOnly(true);
    edit->setText(text);
    edit->setCursor(Qt::PointingHandCursor);
    edit->installEventFilter(this);
    clearAction_ = edit->addAction(QIcon(), QLineEdit::TrailingPosition);
    clearAction_->setToolTip(QStringLiteral("지우기"));
    QAction *pickerAction = edit->addAction(QIcon(), QLineEdit::TrailingPosition);
    pickerAction->setToolTip(pickerTip);
    // Both actions are made with empty icons and get them only here. The tint is fixed in the icon
    // when it is made, so another theme needs new icons.
    ThemeFollower::attach(this, [this, pickerAction, pickerIcon] {
        clearAction_->setIcon(inTextColour(ComponentIcons::clear()));
        pickerAction->setIcon(inTextColour(pickerIcon));
    });
    connect(clearAction_, &QAction::triggered, this,
            [this] { guardedCall(this, [this] { clear(); }); });
    connect(pickerAction, &QAction::triggered, this,
            [this] { guardedCall(this, [this] { openPicker(); }); });
    // QLineEdit's textChanged, unlike textEdited, also fires for changes made in code, so setText
    // and clear keep the button right and reach listeners too.
    connect(edit, &QLineEdit::textChanged, this, [this](const QString &value) {
        refreshClear();
        Q_EMIT textChanged(value);
    });
    // The initial text was set before the connection above, so the button's first state has to be
    // set by hand.
    refreshClear();
}

QString PickerField::text() const { return lineEdit()->text(); }

// Listeners of textChanged run inside the first call, so an error they set on this field is
// dropped by the second.
void PickerField::setText(const QString &text) {
    lineEdit()->setText(text);
    setError(QString());
}

void PickerField::makeTypeable(const QString &placeholder) {
    typeable_ = true;
    QLineEdit *edit = lineEdit();
    edit->setReadOnly(false);
    edit->setCursor(Qt::IBeamCursor);
    edit->setPlaceholderText(placeholder);
    // eventFilter takes Enter before the edit sees it, so this signal covers leaving the field and
    // one Enter does not commit twice. Call makeTypeable once: a second call would add a second
    // connection.
    connect(edit, &QLineEdit::editingFinished, this,
            [this] { guardedCall(this, [this] { commitTyped(); }); });
}

// The cast is unchecked and relies on control() giving back the QLineEdit that the constructor
// handed to InputFrame.
QLineEdit *PickerField::lineEdit() const { return static_cast<QLineEdit *>(control()); }

bool PickerField::isClearShown() const { return clearAction_->isVisible(); }

void PickerField::clear() { lineEdit()->clear(); }

void PickerField::refreshClear() { clearAction_->setVisible(allowClear_ && !text().isEmpty()); }

bool PickerField::eventFilter(QObject *watched, QEvent *event) {
    if (typeable_) {
        // Enter commits the typed text and stays in the field; a form's default button is not
        // pressed by it.
        if (watched == lineEdit() && event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                guardedCall(this, [this] { commitTyped(); });
                return true;
            }
        }
        return InputFrame::eventFilter(watched, event);
    }
    if (watched == lineEdit() && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        guardedCall(this, [this] { openPicker(); });
        return true;
    }
    if (watched == lineEdit() && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // These keys let the field be used without a mouse; returning true also keeps Enter from
        // going on to a form's default button.
        if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
            guardedCall(this, [this] { openPicker(); });
            return true;
        }
    }
    return InputFrame::eventFilter(watched, event);
}

void PickerField::runPicker(QWidget *picker, const std::function<void()> &accept) {
    // On the heap and watched: the field, and with it the dialog, may be deleted while it is open.
    const QPointer<PickerField> self(this);
    const QPointer<QDialog> dialog(new QDialog(this));
    dialog->setWindowTitle(label());
    auto *column = new QVBoxLayout(dialog);
    column->addWidget(picker);
    // "취소" and "확인" as every dialog of the program has them.
    QuestionDialog::addButtons(dialog, column, QStringLiteral("취소"), QStringLiteral("확인"));
    const int result = dialog->exec();
    // exec runs its own event loop, in which the field or the dialog can be deleted; after that
    // neither may be touched and accept is not called.
    if (!self || !dialog) {
        return;
    }
    if (result == QDialog::Accepted) {
        accept();
    }
    // The layout made the picker a child of the dialog, so it dies here too; accept has to read it
    // before this line.
    delete dialog.data();
}
