#pragma once

#include <QDialog>
#include <QString>

class PayslipFolderWriter;
class QLabel;
class QProgressBar;
class QPushButton;

// "폴더에 일괄 저장" while a folder batch is written: "급여명세서 1,000장 중 412장 저장" over a
// bar, and "취소", which stops the batch. Escape and the window's close button cancel too; the
// dialog itself stays until its owner closes it, once the last files being written are done.
class PayslipFolderProgress : public QDialog {
    Q_OBJECT

public:
    PayslipFolderProgress(PayslipFolderWriter &writer, QWidget *parent);

    QString text() const;
    QPushButton *cancelButton() const { return cancel_; }

    // "급여명세서 1,000장 중 412장 저장".
    static QString progressText(qsizetype saved, qsizetype total);

protected:
    void reject() override;

private:
    PayslipFolderWriter &writer_;
    QLabel *text_;
    QProgressBar *bar_;
    QPushButton *cancel_;
};
