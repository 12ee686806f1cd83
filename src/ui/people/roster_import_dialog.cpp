/*
 * Collects pasted roster lines and hands them back as raw text. The dialog neither parses nor
 * registers anything: the buttons just close it as accepted or rejected, and the caller then reads
 * text() while the dialog still exists.
 */
#include "ui/people/roster_import_dialog.h"

#include "ui/components/multi_line_field.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

const QString RosterImportDialog::kExampleLine =
    QStringLiteral("E2025-001,홍길동,HQ,STAFF,REGULAR,2025-03-02,총무");

RosterImportDialog::RosterImportDialog(QWidget *parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("근로자 일괄등록"));
    setObjectName(QStringLiteral("rosterImportDialog"));
    auto *column = new QVBoxLayout(this);
    auto *label = new QLabel(QStringLiteral("엑셀에서 복사한 행을 붙여넣기 (쉼표 또는 탭)"), this);
    label->setTextFormat(Qt::PlainText);
    column->addWidget(label);
    // The example shows how a line reads; it is no line of its own to import.
    field_ = new MultiLineField(QString(), 10, this);
    // A placeholder is not part of the field's content, so text() stays empty until something is
    // entered.
    field_->setPlaceholderText(kExampleLine);
    field_->setObjectName(QStringLiteral("rosterImportField"));
    field_->setMinimumWidth(520);
    label->setBuddy(field_);
    column->addWidget(field_);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto *cancel = new QPushButton(QStringLiteral("취소"), this);
    register_ = new QPushButton(QStringLiteral("등록"), this);
    register_->setProperty("variant", QStringLiteral("filled"));
    buttons->addWidget(cancel);
    buttons->addWidget(register_);
    column->addLayout(buttons);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Accepts without looking at the field, so the caller has to deal with empty text.
    connect(register_, &QPushButton::clicked, this, &QDialog::accept);
}

// Returns the lines untrimmed, with tabs and commas as pasted.
QString RosterImportDialog::text() const { return field_->toPlainText(); }
