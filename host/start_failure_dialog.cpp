/*
 * Builds a message box with a fixed heading, the given reason below it and a single close button,
 * then widens it through the box's own grid layout.
 */
#include "start_failure_dialog.h"

#include "program_identity.h"

#include <QGridLayout>
#include <QPushButton>
#include <QSpacerItem>

QString StartFailureDialog::heading() { return QStringLiteral("프로그램을 시작할 수 없습니다."); }

StartFailureDialog::StartFailureDialog(const QString &reason, QWidget *parent)
    : QMessageBox(parent) {
    setIcon(QMessageBox::Critical);
    setWindowTitle(ProgramIdentity::name());
    setWindowIcon(ProgramIdentity::icon());
    // Keeps a "<" in a path or loader message from being read as markup.
    setTextFormat(Qt::PlainText);
    setText(heading());
    setInformativeText(reason);
    QPushButton *close = addButton(QStringLiteral("닫기"), QMessageBox::RejectRole);
    setDefaultButton(close);
    setEscapeButton(close);
    // Wide enough that the sentence and its path wrap as lines, not word by word.
    if (auto *grid = qobject_cast<QGridLayout *>(layout())) {
        // An empty last row across all columns, whose 420 pixels set the grid's least width.
        grid->addItem(new QSpacerItem(420, 0, QSizePolicy::Minimum, QSizePolicy::Expanding),
                      grid->rowCount(), 0, 1, grid->columnCount());
    }
}
