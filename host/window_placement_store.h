#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Keeps the saved window placement as the raw bytes of one small file in the user's
// configuration folder, so that a half-written value can never be read back.
class WindowPlacementStore {
public:
    // <user configuration folder>/Pelmora/WindowPlacement
    static QString defaultFilePath();

    explicit WindowPlacementStore(QString filePath = defaultFilePath());

    const QString &filePath() const { return filePath_; }

    // None when there is no readable file. An oversized file is not read in full: it can
    // never be a valid value, and a value one byte too long tells that already.
    std::optional<QByteArray> read() const;
    // Replaces the file as a whole; false when it could not be written, which closing ignores.
    bool write(const QByteArray &bytes) const;

private:
    QString filePath_;
};
