/*
 * Shares a list of payslip files out among worker threads through one atomic index, and gathers a
 * saved, failed or cancelled outcome for each. A worker draws a PDF in memory, writes it, and
 * records the outcome in the slot of that file, which no other worker touches, so the slots need
 * no lock. They are read only after the threads have been joined. The last worker to end syncs the
 * folders and reports the end of the batch.
 */
#include "services/documents/payslip_folder_writer.h"

#include "services/documents/payslip_export.h"
#include "services/files/file_steps.h"
#include "services/files/synced_file.h"
#include "utils/app_error.h"

#include <QFileInfo>
#include <QMetaObject>
#include <QThread>

#include <algorithm>
#include <exception>
#include <utility>

namespace {

// Only the system's own sentences reach the operator, never a library's.
QString failureText(const std::exception *error) {
    // A null pointer casts to null, so an exception of unknown type gets the general sentence too.
    if (const auto *app = dynamic_cast<const AppError *>(error)) return app->message();
    return QStringLiteral("급여명세서 PDF를 만들 수 없습니다.");
}

}  // namespace

// The count is taken from the member, not the parameter, which has been moved from by then; this
// relies on files_ being declared before workerCount_. On 8 cores, 3 files give 3 workers, and no
// files give 0.
PayslipFolderWriter::PayslipFolderWriter(QList<PayslipFile> files, int workers, QObject *parent)
    : QObject(parent), files_(std::move(files)),
      workerCount_(int(std::min<qsizetype>(
          workers > 0 ? workers : std::max(1, QThread::idealThreadCount()), files_.size()))),
      outcomes_(size_t(files_.size()), Outcome::Pending), errors_(size_t(files_.size())) {}

// The threads use this object's members, so they must end before any member is destroyed.
PayslipFolderWriter::~PayslipFolderWriter() {
    cancel();
    for (const auto &thread : threads_) thread->wait();
}

void PayslipFolderWriter::start() {
    if (started_) return;
    // Fonts come before folders, so a missing font leaves no folders made.
    const PayslipFonts fonts = PayslipExport::loadFonts();
    for (const PayslipFile &file : files_) {
        const QString folder = QFileInfo(file.path).absolutePath();
        if (!folders_.contains(folder)) folders_ << folder;
    }
    for (const QString &folder : std::as_const(folders_)) SyncedFile::makeFolder(folder);
    // Set only once fonts and folders are ready: a call that threw can be repeated, and the folder
    // list takes no duplicates from it.
    started_ = true;
    if (workerCount_ == 0) {
        QMetaObject::invokeMethod(this, &PayslipFolderWriter::finished, Qt::QueuedConnection);
        return;
    }
    // Set to the full count before any thread runs. Counted up one by one, it could fall to zero
    // while workers were still being started, and the end would be signalled early.
    running_ = workerCount_;
    for (int i = 0; i < workerCount_; ++i) {
        // A copy per worker: no two threads ever share one font object.
        threads_.emplace_back(QThread::create([this, fonts] { work(fonts); }));
        threads_.back()->start();
    }
}

void PayslipFolderWriter::cancel() { cancelled_ = true; }

PayslipBatchResult PayslipFolderWriter::writeAll() {
    start();
    return result();
}

PayslipBatchResult PayslipFolderWriter::result() {
    for (const auto &thread : threads_) thread->wait();
    PayslipBatchResult result;
    for (qsizetype i = 0; i < files_.size(); ++i) {
        switch (outcomes_[size_t(i)]) {
        case Outcome::Saved:
            ++result.savedCount;
            break;
        case Outcome::Failed: {
            const PayslipExportData &payslip = files_.at(i).payslip;
            result.failures << payslip.employeeName + QStringLiteral(" (") + payslip.employeeNo +
                                   QStringLiteral("): ") + errors_[size_t(i)];
            break;
        }
        // Every index is taken even after a cancel, so once the threads are joined Pending remains
        // only where no worker was started.
        case Outcome::Pending:
        case Outcome::Cancelled:
            ++result.cancelledCount;
            break;
        }
    }
    if (!folderError_.isEmpty()) result.failures << folderError_;
    return result;
}

void PayslipFolderWriter::work(const PayslipFonts &fonts) {
    // Each worker takes the next free index in one atomic step, so no file is taken twice. With 2
    // workers and 3 files, the indexes 3 and 4 end the two loops.
    for (qsizetype index = next_++; index < files_.size(); index = next_++) {
        if (cancelled_) {
            outcomes_[size_t(index)] = Outcome::Cancelled;
            continue;
        }
        writeOne(index, fonts);
        if (outcomes_[size_t(index)] == Outcome::Cancelled) continue;
        // Counted before the signal, so a receiver that reads the count finds this file in it.
        ++done_;
        Q_EMIT progressed();
    }
    endWorker();
}

void PayslipFolderWriter::writeOne(qsizetype index, const PayslipFonts &fonts) {
    const PayslipFile &file = files_.at(index);
    Outcome &outcome = outcomes_[size_t(index)];
    try {
        const QByteArray pdf = PayslipExport::buildPdf(file.payslip, fonts);
        // Asked again after drawing, while nothing is on disk yet; past this point the write runs
        // to its end.
        if (cancelled_) {
            outcome = Outcome::Cancelled;
            return;
        }
        SyncedFile::writeIntoFolder(file.path, pdf);
        outcome = Outcome::Saved;
        ++saved_;
    } catch (const std::exception &error) {
        outcome = Outcome::Failed;
        errors_[size_t(index)] = failureText(&error);
    } catch (...) {
        // Nothing thrown for one file may leave the thread: that would end the program, whereas
        // here the worker goes on to the next file.
        outcome = Outcome::Failed;
        errors_[size_t(index)] = failureText(nullptr);
    }
}

void PayslipFolderWriter::endWorker() {
    // The decrement is atomic and gives the new value, so just one worker sees zero.
    if (--running_ > 0) return;
    // The last worker out makes the renames of all of them durable.
    for (const QString &folder : std::as_const(folders_)) {
        // Caught per folder, so that one failure does not keep the remaining folders from being
        // synced.
        try {
            FileSteps::syncFolder(folder);
        } catch (const std::exception &error) {
            folderError_ = failureText(&error);
        }
    }
    Q_EMIT finished();
}
