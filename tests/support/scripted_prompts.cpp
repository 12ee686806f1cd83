/*
 * Plays the person in front of the dialogs: each prompt logs its title, keeps its request where
 * there is a list for it, and consumes one queued answer. File and folder prompts pass on to the
 * nested file double, which has queues of its own. Text prompts and whole dialogs may consume
 * several answers, since a refused one is asked again. An exhausted queue counts as a cancel,
 * which also ends those loops.
 */
#include "support/scripted_prompts.h"

#include "ui/components/date_field.h"

#include <QBuffer>
#include <QDialog>
#include <QImage>
#include <QPainter>

namespace {

// The front answer, or the empty one (no, none) that a cancelled dialog gives.
template <typename T>
T next(std::deque<T> &queue) {
    // Value-initialised, so an empty queue gives false for a bool, nullopt for an optional and an
    // empty function for a dialog script.
    T answer{};
    if (!queue.empty()) {
        std::swap(answer, queue.front());
        queue.pop_front();
    }
    return answer;
}

}  // namespace

QByteArray ScriptedPrompts::drawnSignature() {
    QImage image(520, 180, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(QPen(Qt::black, 3));
    painter.drawLine(40, 120, 480, 60);
    // Painting has to be finished before the image is encoded below.
    painter.end();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

std::optional<QString> ScriptedPrompts::saveFile(QWidget *, const SaveFileRequest &request) {
    log << request.title;
    return files.saveFile(request);
}

std::optional<QString> ScriptedPrompts::openFile(QWidget *, const OpenFileRequest &request) {
    log << request.title;
    return files.openFile(request);
}

std::optional<QString> ScriptedPrompts::pickFolder(QWidget *, const QString &title) {
    log << title;
    return files.pickFolder(title);
}

bool ScriptedPrompts::ask(QWidget *, const QuestionRequest &request) {
    log << request.title;
    questions << request;
    return next(answers);
}

std::optional<QString> ScriptedPrompts::askText(QWidget *, const TextRequest &request) {
    // As the real door does: a refused text keeps the dialog, so the next text answers it again.
    while (true) {
        log << request.title;
        textRequests << request;
        const std::optional<QString> typed = next(texts);
        // A cancel skips the check and is returned at once, as is any text when the request has no
        // refusal function. With "" and "Kim" queued and "" refused, the title is logged twice,
        // one refusal is kept and "Kim" is returned.
        const QString refusal = typed && request.refusal ? request.refusal(*typed) : QString();
        if (refusal.isEmpty()) return typed;
        textRefusals << refusal;
    }
}

std::optional<int> ScriptedPrompts::askChoice(QWidget *, const ChoiceRequest &request) {
    log << request.title;
    choiceRequests << request;
    return next(choices);
}

std::optional<QString> ScriptedPrompts::askPassword(QWidget *, const QString &title,
                                                    const QString &) {
    log << title;
    passwordTitles << title;
    return next(passwords);
}

std::optional<QByteArray> ScriptedPrompts::askSignature(QWidget *, const QString &title,
                                                        const QString &message,
                                                        const std::optional<QByteArray> &) {
    log << title;
    signatureTitles << title;
    signatureMessages << message;
    return next(signatures);
}

bool ScriptedPrompts::exec(QDialog &dialog) {
    // As the real door does: a form whose date field refuses its text stays open, so the next
    // script answers it again.
    while (true) {
        log << dialog.windowTitle();
        // Each round takes a new script, so a test for a refused date queues two: one typing the
        // bad text, one correcting it. With none left the empty function ends the loop as a
        // cancel.
        const std::function<bool(QDialog &)> script = next(dialogs);
        // A script that answers false closes the dialog without the date fields being checked, as
        // a cancel needs no valid input.
        if (!script || !script(dialog)) return false;
        if (!DateField::anyRefuses(&dialog)) return true;
    }
}
