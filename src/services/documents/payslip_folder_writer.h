#pragma once

#include "models/payslip_batch_result.h"
#include "models/payslip_file.h"
#include "services/documents/payslip_fonts.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <atomic>
#include <memory>
#include <vector>

class QThread;

// Writes the payslips of a folder batch, one PDF each, on worker threads that share the files
// out between them, so that a month of a thousand employees takes seconds and the thread that
// started it stays free. Every file is staged under a temporary name, synced and renamed into
// place: a file is either complete or absent, whether it failed or the batch was cancelled. The
// folders' names are synced once, after the last file.
//
// The workers only draw and write: the fonts are loaded (and registered) by `start` on the
// calling thread, which must be the GUI thread, and each worker keeps its own copy of them for
// all its files, so the face is loaded once per worker; no widget, pixmap or store is used.
class PayslipFolderWriter : public QObject {
    Q_OBJECT

public:
    // `workers` 0 means one per core; never more than there are files.
    explicit PayslipFolderWriter(QList<PayslipFile> files, int workers = 0,
                                 QObject *parent = nullptr);
    // Cancels and waits for the files being written.
    ~PayslipFolderWriter() override;
    PayslipFolderWriter(const PayslipFolderWriter &) = delete;
    PayslipFolderWriter &operator=(const PayslipFolderWriter &) = delete;

    // Loads the fonts and makes the folders, then starts the workers; once. FileSystemError
    // (no Korean font, a folder that cannot be made) before any worker starts.
    void start();
    // No file is begun after this; the files being drawn are dropped, those being written end.
    void cancel();
    // `start`, then waits: for callers that may hold their thread.
    PayslipBatchResult writeAll();
    // Waits for the workers. The failures in file order, "name (number): error".
    PayslipBatchResult result();

    qsizetype total() const { return files_.size(); }
    qsizetype savedCount() const { return saved_.load(); }
    // Files written or failed so far.
    qsizetype doneCount() const { return done_.load(); }
    bool isCancelled() const { return cancelled_.load(); }

Q_SIGNALS:
    // From a worker, after each file written or failed; the counts are read from the writer, as
    // the signals of several workers may arrive out of order.
    void progressed();
    // Once, when the last worker has ended (queued when there was nothing to write).
    void finished();

private:
    enum class Outcome : char { Pending, Saved, Failed, Cancelled };

    void work(const PayslipFonts &fonts);
    void writeOne(qsizetype index, const PayslipFonts &fonts);
    void endWorker();

    const QList<PayslipFile> files_;
    int workerCount_;
    QStringList folders_;
    std::vector<std::unique_ptr<QThread>> threads_;
    // One slot per file, set only by the worker that took the file, read after the workers end.
    std::vector<Outcome> outcomes_;
    std::vector<QString> errors_;
    QString folderError_;
    std::atomic<qsizetype> next_{0};
    std::atomic<qsizetype> saved_{0};
    std::atomic<qsizetype> done_{0};
    std::atomic<int> running_{0};
    std::atomic<bool> cancelled_{false};
    bool started_ = false;
};
