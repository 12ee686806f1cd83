#pragma once

#include "support/scripted_file_dialogs.h"
#include "ui/components/screen_prompts.h"

#include <QList>

#include <deque>
#include <functional>

// Test double of the prompts: each kind of question answers from its queue (an empty queue
// answers as a cancel would) and keeps what it was asked; `log` holds every title in order.
class ScriptedPrompts : public ScreenPrompts {
public:
    ScriptedFileDialogs files;
    std::deque<bool> answers;
    std::deque<std::optional<QString>> texts;
    std::deque<std::optional<int>> choices;
    std::deque<std::optional<QString>> passwords;
    std::deque<std::optional<QByteArray>> signatures;
    // Each script gets the screen's own dialog, may fill it, and answers whether it was accepted.
    std::deque<std::function<bool(QDialog &)>> dialogs;

    QList<QuestionRequest> questions;
    QList<TextRequest> textRequests;
    // The sentences under the text field, in the order its texts were refused.
    QStringList textRefusals;
    QList<ChoiceRequest> choiceRequests;
    QStringList passwordTitles;
    QStringList signatureTitles;
    QStringList signatureMessages;
    QStringList log;

    // A small PNG as the signature pad would give it.
    static QByteArray drawnSignature();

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
