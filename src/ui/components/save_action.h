#pragma once

#include "ui/components/message_bar.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

class QWidget;

// One document save as every screen does it: the save dialog, then (only while the screen is
// still there) build the bytes, write them and report "저장했습니다. " and the path, or the
// failure wrapped in the screen's own words.
struct SaveAction {
    QString extension;  // "pdf", "xlsx"
    QString typeLabel;  // "PDF", "Excel"
    QString suggestedName;
    QString failureLead = QStringLiteral("저장에 실패했습니다. (");
    // The failure's text alone, without the lead and its closing bracket.
    bool failureAlone = false;
    // Put before the written path; empty for the path alone.
    QString successLead = QStringLiteral("저장했습니다. ");
    MessageBar::Tone successTone = MessageBar::Tone::Plain;
    MessageBar::Tone failureTone = MessageBar::Tone::Plain;

    // The written path; none when the dialog was cancelled, the screen went away or it failed.
    // `whileBuilding` wraps the build and write (a busy guard); the dialog comes before it.
    std::optional<QString>
    run(QWidget *screen, const std::function<QByteArray()> &build,
        const std::function<void(const std::function<void()> &)> &whileBuilding = {}) const;
};
