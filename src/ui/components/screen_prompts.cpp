/*
 * Puts the program's questions to the user through one replaceable set of prompts. current gives
 * the installed set or, without one, a DialogPrompts, which sends file questions to the platform's
 * file dialogs and opens modal dialogs for the rest. ask, askText and askChoice go through
 * runOver, because exec runs an event loop in which the screen and its dialog can be deleted.
 * Their false or empty answer therefore means a cancelled dialog or a lost screen alike.
 */
#include "ui/components/screen_prompts.h"

#include "services/platform/platform_services.h"
#include "ui/components/date_field.h"
#include "ui/components/question_dialog.h"
#include "ui/components/access_password_dialog.h"
#include "ui/components/input_frame.h"
#include "ui/signature/signature_capture.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QVBoxLayout>

namespace {

// A static inside a function is made on first use, so install works even from start-up code that
// runs before this file's globals would be ready.
std::shared_ptr<ScreenPrompts> &installed() {
    static std::shared_ptr<ScreenPrompts> prompts;
    return prompts;
}

// Runs a dialog parented to the screen; false when it was not accepted or the screen went away.
bool runOver(QWidget *context, QDialog *made) {
    const QPointer<QWidget> screen(context);
    const QPointer<QDialog> dialog(made);
    const int result = dialog->exec();
    // A null context means that there was no screen to lose, so only one that was given and has
    // since gone turns the answer into false.
    if (!dialog || (context && !screen)) return false;
    return result == QDialog::Accepted;
}

}  // namespace

ScreenPrompts &ScreenPrompts::current() {
    static DialogPrompts real;
    // The cast gives both branches one type. The reference to an installed set may end with the
    // next install, so ask for it anew instead of keeping it.
    return installed() ? *installed() : static_cast<ScreenPrompts &>(real);
}

void ScreenPrompts::install(std::shared_ptr<ScreenPrompts> prompts) {
    // Installing null brings the real dialogs back.
    installed() = std::move(prompts);
}

std::optional<QString> DialogPrompts::saveFile(QWidget *, const SaveFileRequest &request) {
    return PlatformServices::fileDialogs().saveFile(request);
}

std::optional<QString> DialogPrompts::openFile(QWidget *, const OpenFileRequest &request) {
    return PlatformServices::fileDialogs().openFile(request);
}

std::optional<QString> DialogPrompts::pickFolder(QWidget *, const QString &title) {
    return PlatformServices::fileDialogs().pickFolder(title);
}

bool DialogPrompts::ask(QWidget *context, const QuestionRequest &request) {
    auto *dialog = new QuestionDialog(request, context);
    const QPointer<QDialog> guard(dialog);
    const bool yes = runOver(context, dialog);
    // The guard is null if the dialog went with its screen, and deleting null does nothing, so the
    // dialog is not deleted twice.
    delete guard.data();
    return yes;
}

std::optional<QString> DialogPrompts::askText(QWidget *context, const TextRequest &request) {
    auto *dialog = new QDialog(context);
    const QPointer<QDialog> guard(dialog);
    QVBoxLayout *column = QuestionDialog::frame(dialog, request.title, request.text, request.width);
    // Reads the text from whichever input is made below, so the loop need not know which one it
    // is. It holds a bare pointer into the dialog and may be called only while the dialog exists.
    std::function<QString()> typed;
    QWidget *input = nullptr;
    if (request.lines > 1) {
        auto *area = new QPlainTextEdit(request.initial, dialog);
        // The line spacing times the lines, plus 16 for the edges: 3 lines at a spacing of 20 give
        // 76 pixels.
        area->setFixedHeight(area->fontMetrics().lineSpacing() * request.lines + 16);
        typed = [area] { return area->toPlainText(); };
        input = area;
    } else {
        auto *field = new QLineEdit(request.initial, dialog);
        field->selectAll();
        typed = [field] { return field->text(); };
        input = field;
    }
    input->setObjectName(QStringLiteral("textField"));
    auto *frame = new InputFrame(request.label, input, dialog);
    column->addWidget(frame);
    input->setFocus();
    if (!request.helper.isEmpty()) {
        auto *helper = new QLabel(request.helper, dialog);
        helper->setTextFormat(Qt::PlainText);
        helper->setWordWrap(true);
        helper->setProperty("textRole", QStringLiteral("muted"));
        column->addWidget(helper);
    }
    QuestionDialog::addButtons(dialog, column, request.noLabel, request.yesLabel);
    std::optional<QString> answer;
    // A refusal opens the same dialog again with the typed text and the error in place. typed is
    // safe to call here because runOver answers true only while the dialog exists. A cancel leaves
    // the answer empty.
    while (runOver(context, dialog)) {
        const QString refusal = request.refusal ? request.refusal(typed()) : QString();
        if (refusal.isEmpty()) {
            answer = typed();
            break;
        }
        frame->setError(refusal);
    }
    delete guard.data();
    return answer;
}

std::optional<int> DialogPrompts::askChoice(QWidget *context, const ChoiceRequest &request) {
    auto *dialog = new QDialog(context);
    const QPointer<QDialog> guard(dialog);
    QVBoxLayout *column = QuestionDialog::frame(dialog, request.title, QString(), 400);
    auto *label = new QLabel(request.label, dialog);
    label->setTextFormat(Qt::PlainText);
    column->addWidget(label);
    auto *box = new QComboBox(dialog);
    box->addItems(request.choices);
    box->setCurrentIndex(request.initial);
    column->addWidget(box);
    QuestionDialog::addButtons(dialog, column, QStringLiteral("취소"), request.yesLabel);
    std::optional<int> answer;
    // The order matters: the box is read only once runOver has shown that the dialog still exists.
    // With nothing selected the index is -1, and confirming then counts as no answer.
    if (runOver(context, dialog) && box->currentIndex() >= 0) answer = box->currentIndex();
    delete guard.data();
    return answer;
}

std::optional<QString> DialogPrompts::askPassword(QWidget *context, const QString &title,
                                                  const QString &message) {
    return promptAccessPassword(context, title, false, message);
}

std::optional<QByteArray> DialogPrompts::askSignature(QWidget *context, const QString &title,
                                                      const QString &message,
                                                      const std::optional<QByteArray> &saved) {
    const QPointer<QWidget> screen(context);
    std::optional<QByteArray> png = captureElectronicSignature(context, title, message, saved);
    // A signature given for a screen that has since gone is dropped, so the caller does not go on
    // to use it.
    if (context && !screen) return std::nullopt;
    return png;
}

// Callers such as RetryingDialog::run take false as a cancel and stop. The dialog is the caller's
// and is not deleted here, so it can be run again.
bool DialogPrompts::exec(QDialog &dialog) {
    // A date typed wrong is named under its field; the form stays until it is mended or
    // cancelled, so no refused text reaches a save.
    while (dialog.exec() == QDialog::Accepted) {
        if (!DateField::anyRefuses(&dialog)) return true;
    }
    return false;
}
