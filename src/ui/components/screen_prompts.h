#pragma once

#include "services/platform/file_dialogs.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class QDialog;
class QWidget;

// A question answered yes or no. Without a no label the dialog has one button; with a tick
// box the yes button is enabled only while the box is ticked.
struct QuestionRequest {
    QString title;
    QString text;
    QStringList lines;  // shown one below the other under the text
    QString yesLabel = QStringLiteral("확인");
    QString noLabel = QStringLiteral("취소");
    std::optional<QString> tickLabel;
    int width = 460;
};

// One text typed into a dialog.
struct TextRequest {
    QString title;
    QString text;  // above the field; empty for none
    QString label;
    QString helper;  // below the field; empty for none
    QString initial;
    int lines = 1;  // more than one: a text area of that many lines
    QString yesLabel = QStringLiteral("저장");
    QString noLabel = QStringLiteral("취소");
    int width = 400;
    // The sentence that refuses the typed text; the dialog then stays with the text and the
    // sentence under the field. None, or an empty sentence, takes any text.
    std::function<QString(const QString &typed)> refusal;
};

// One entry picked from a list.
struct ChoiceRequest {
    QString title;
    QString label;
    QStringList choices;
    int initial = 0;
    QString yesLabel = QStringLiteral("확인");
};

// Every question a screen puts to the operator, so that screens ask through one door and tests
// answer through it. Each answer is none, or false, when the operator cancelled or closed the
// dialog; the caller checks afterwards that its screen is still there.
class ScreenPrompts {
public:
    virtual ~ScreenPrompts() = default;

    virtual std::optional<QString> saveFile(QWidget *context, const SaveFileRequest &request) = 0;
    virtual std::optional<QString> openFile(QWidget *context, const OpenFileRequest &request) = 0;
    virtual std::optional<QString> pickFolder(QWidget *context, const QString &title) = 0;
    virtual bool ask(QWidget *context, const QuestionRequest &request) = 0;
    virtual std::optional<QString> askText(QWidget *context, const TextRequest &request) = 0;
    virtual std::optional<int> askChoice(QWidget *context, const ChoiceRequest &request) = 0;
    virtual std::optional<QString> askPassword(QWidget *context, const QString &title,
                                               const QString &message) = 0;
    // The PNG drawn on the signature pad (or the operator's saved one, when offered).
    virtual std::optional<QByteArray> askSignature(QWidget *context, const QString &title,
                                                   const QString &message,
                                                   const std::optional<QByteArray> &saved) = 0;
    // A screen's own modal dialog; true when it was accepted.
    virtual bool exec(QDialog &dialog) = 0;

    // The prompts in use: the real dialogs unless another set was installed.
    static ScreenPrompts &current();
    // None puts the real dialogs back.
    static void install(std::shared_ptr<ScreenPrompts> prompts);
};

// The real dialogs, modal over the calling screen; file dialogs are the platform's.
class DialogPrompts : public ScreenPrompts {
public:
    std::optional<QString> saveFile(QWidget *context, const SaveFileRequest &request) override;
    std::optional<QString> openFile(QWidget *context, const OpenFileRequest &request) override;
    std::optional<QString> pickFolder(QWidget *context, const QString &title) override;
    bool ask(QWidget *context, const QuestionRequest &request) override;
    std::optional<QString> askText(QWidget *context, const TextRequest &request) override;
    std::optional<int> askChoice(QWidget *context, const ChoiceRequest &request) override;
    std::optional<QString> askPassword(QWidget *context, const QString &title,
                                       const QString &message) override;
    std::optional<QByteArray> askSignature(QWidget *context, const QString &title,
                                           const QString &message,
                                           const std::optional<QByteArray> &saved) override;
    bool exec(QDialog &dialog) override;
};
