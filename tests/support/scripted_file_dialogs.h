#pragma once

#include "services/platform/file_dialogs.h"

#include <QList>

#include <deque>

// Test double: answers from queues (an empty queue answers "cancelled") and keeps every request.
class ScriptedFileDialogs : public FileDialogs {
public:
    std::deque<std::optional<QString>> saveAnswers;
    std::deque<std::optional<QString>> openAnswers;
    std::deque<std::optional<QString>> folderAnswers;

    QList<SaveFileRequest> saveRequests;
    QList<OpenFileRequest> openRequests;
    QStringList folderTitles;

    std::optional<QString> saveFile(const SaveFileRequest &request) override;
    std::optional<QString> openFile(const OpenFileRequest &request) override;
    std::optional<QString> pickFolder(const QString &title) override;
};
