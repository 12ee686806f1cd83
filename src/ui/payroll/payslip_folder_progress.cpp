/*
 * Shows how far a batch of payslip files has come and lets the user stop it. The writer's signal
 * prompts the dialog to read the counts again, while cancelling goes the other way, from reject()
 * to the writer. The dialog keeps a reference to the writer, which must therefore outlive it.
 */
#include "ui/payroll/payslip_folder_progress.h"

#include "services/documents/payslip_folder_writer.h"
#include "ui/components/question_dialog.h"
#include "utils/format.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

PayslipFolderProgress::PayslipFolderProgress(PayslipFolderWriter &writer, QWidget *parent)
    : QDialog(parent), writer_(writer) {
    setObjectName(QStringLiteral("payslipFolderProgress"));
    QVBoxLayout *column =
        QuestionDialog::frame(this, QStringLiteral("폴더에 일괄 저장"), QString(), 420);
    // Over its own window only: the rest of the program stays usable while the files are written.
    setWindowModality(Qt::WindowModal);
    text_ = new QLabel(progressText(0, writer.total()), this);
    text_->setObjectName(QStringLiteral("progressText"));
    text_->setTextFormat(Qt::PlainText);
    text_->setProperty("textRole", QStringLiteral("dialogBody"));
    column->addWidget(text_);
    bar_ = new QProgressBar(this);
    // A total of 0 would make the range 0 to 0, which QProgressBar shows as a busy indicator.
    bar_->setRange(0, int(writer.total()));
    bar_->setValue(0);
    bar_->setTextVisible(false);
    column->addWidget(bar_);
    auto *buttons = new QDialogButtonBox(this);
    cancel_ = buttons->addButton(QStringLiteral("취소"), QDialogButtonBox::RejectRole);
    cancel_->setObjectName(QStringLiteral("cancelButton"));
    cancel_->setProperty("variant", QStringLiteral("text"));
    connect(buttons, &QDialogButtonBox::rejected, this, &PayslipFolderProgress::reject);
    column->addSpacing(4);
    column->addWidget(buttons);
    // Queued from the workers, so the dialog only changes on its own thread.
    connect(&writer, &PayslipFolderWriter::progressed, this, [this] {
        // The text counts saved files and the bar counts done ones, so the two need not agree.
        // Both are read on delivery, so a late signal shows the current state.
        text_->setText(progressText(writer_.savedCount(), writer_.total()));
        bar_->setValue(int(writer_.doneCount()));
    });
}

QString PayslipFolderProgress::text() const { return text_->text(); }

QString PayslipFolderProgress::progressText(qsizetype saved, qsizetype total) {
    return QStringLiteral("급여명세서 ") + wonFormat(total) + QStringLiteral("장 중 ") +
           wonFormat(saved) + QStringLiteral("장 저장");
}

// Does not call QDialog::reject(), which would hide the dialog. Escape still arrives here once the
// button is disabled, so cancel() can be called more than once.
void PayslipFolderProgress::reject() {
    writer_.cancel();
    cancel_->setEnabled(false);
}
