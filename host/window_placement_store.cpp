/*
 * Reads and replaces the small placement file as plain bytes, without judging their meaning; that
 * is left to the codec. Failures are reported through the return value, and the object holds
 * nothing but the path.
 */
#include "window_placement_store.h"

#include "window_placement.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <utility>

QString WindowPlacementStore::defaultFilePath() {
    // The generic folder, not the application's: it must not move if the module renames
    // the application.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Pelmora/WindowPlacement");
}

WindowPlacementStore::WindowPlacementStore(QString filePath) : filePath_(std::move(filePath)) {}

std::optional<QByteArray> WindowPlacementStore::read() const {
    QFile file(filePath_);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    QByteArray bytes = file.read(WindowPlacementCodec::kByteSize + 1);
    // read() gives an empty array on failure as well as for an empty file, so the error state has
    // to tell them apart.
    if (file.error() != QFileDevice::NoError) {
        return std::nullopt;
    }
    return bytes;
}

bool WindowPlacementStore::write(const QByteArray &bytes) const {
    if (!QDir().mkpath(QFileInfo(filePath_).absolutePath())) {
        return false;
    }
    // QSaveFile collects the bytes in a temporary file and puts it in place at commit(), so an
    // earlier failure leaves the old file as it was.
    QSaveFile file(filePath_);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}
