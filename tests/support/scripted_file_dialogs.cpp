/*
 * Records each request, then answers from the front of the matching queue, in the order the test
 * filled it. The request is kept even when the answer is a cancel, which a test scripts with a
 * queued nullopt or an empty queue.
 */
#include "support/scripted_file_dialogs.h"

namespace {

std::optional<QString> takeFront(std::deque<std::optional<QString>> &queue) {
    std::optional<QString> answer;
    if (!queue.empty()) {
        answer.swap(queue.front());
        queue.pop_front();
    }
    return answer;
}

}  // namespace

std::optional<QString> ScriptedFileDialogs::saveFile(const SaveFileRequest &request) {
    saveRequests.append(request);
    return takeFront(saveAnswers);
}

std::optional<QString> ScriptedFileDialogs::openFile(const OpenFileRequest &request) {
    openRequests.append(request);
    return takeFront(openAnswers);
}

std::optional<QString> ScriptedFileDialogs::pickFolder(const QString &title) {
    folderTitles.append(title);
    return takeFront(folderAnswers);
}
