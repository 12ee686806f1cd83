#include "ui/people/career_dialog.h"

#include "ui/components/date_field.h"
#include "ui/components/input_frame.h"
#include "ui/components/trimmed_or_none.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

CareerDialog::CareerDialog(const std::optional<CareerEntry> &entry, QWidget *parent)
    : QDialog(parent), original_(entry) {
    setObjectName(QStringLiteral("careerDialog"));
    setWindowTitle(entry ? QStringLiteral("경력 수정") : QStringLiteral("경력 추가"));
    setMinimumWidth(420);
    auto *column = new QVBoxLayout(this);
    const CareerEntry shown = entry.value_or(CareerEntry{});
    const auto addText = [&](const QString &label, const QString &text) {
        auto *edit = new QLineEdit(text);
        column->addWidget(new InputFrame(label, edit, this));
        fields_.insert(label, edit);
    };
    addText(QStringLiteral("근무처"), shown.orgName);
    addText(QStringLiteral("부서"), shown.departmentName.value_or(QString()));
    addText(QStringLiteral("직위"), shown.positionName.value_or(QString()));
    addText(QStringLiteral("담당업무"), shown.jobDescription.value_or(QString()));
    start_ = new DateField(QStringLiteral("시작일"), shown.startDate, {}, false, false, this);
    column->addWidget(start_);
    end_ = new DateField(QStringLiteral("종료일"), shown.endDate.value_or(QString()), {}, true,
                         false, this);
    column->addWidget(end_);
    addText(QStringLiteral("비고"), shown.note.value_or(QString()));

    auto *buttons = new QHBoxLayout;
    if (entry) {
        delete_ = new QPushButton(QStringLiteral("삭제"), this);
        delete_->setObjectName(QStringLiteral("deleteCareerButton"));
        connect(delete_, &QPushButton::clicked, this, [this] {
            deleteRequested_ = true;
            accept();
        });
        buttons->addWidget(delete_);
    }
    buttons->addStretch(1);
    auto *cancel = new QPushButton(QStringLiteral("취소"), this);
    save_ = new QPushButton(QStringLiteral("저장"), this);
    save_->setProperty("variant", QStringLiteral("filled"));
    buttons->addWidget(cancel);
    buttons->addWidget(save_);
    column->addLayout(buttons);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(save_, &QPushButton::clicked, this, &QDialog::accept);
}

std::optional<CareerEntry> CareerDialog::entry(qint64 employeeId) const {
    CareerEntry e;
    e.id = original_ ? original_->id : 0;
    e.employeeId = employeeId;
    e.orgName = fields_.value(QStringLiteral("근무처"))->text().trimmed();
    e.startDate = start_->text().trimmed();
    if (e.orgName.isEmpty() || e.startDate.isEmpty()) return std::nullopt;
    e.departmentName = trimmedOrNone(fields_.value(QStringLiteral("부서"))->text());
    e.positionName = trimmedOrNone(fields_.value(QStringLiteral("직위"))->text());
    e.jobDescription = trimmedOrNone(fields_.value(QStringLiteral("담당업무"))->text());
    e.endDate = trimmedOrNone(end_->text());
    e.note = trimmedOrNone(fields_.value(QStringLiteral("비고"))->text());
    return e;
}
