/*
 * Builds the fixed records the document tests share, with values that agree with each other. The
 * payslip combines the company and employee records and ties them to one payroll and one period by
 * id, and the contract points at the same employee. Nothing is read from storage, and each call
 * returns a fresh copy that a test may change freely.
 */
#include "document_samples.h"

#include "support/record_builders.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace docsamples {

CompanyProfile company() {
    CompanyProfile c;
    c.name = QStringLiteral("펠모라상사");
    c.businessNo = QStringLiteral("123-45-67890");
    c.address = QStringLiteral("서울특별시 중구 세종대로 110");
    c.phone = QStringLiteral("02-1234-5678");
    c.representative = QStringLiteral("김대표");
    c.businessType = QStringLiteral("서비스");
    c.businessItem = QStringLiteral("소프트웨어");
    return c;
}

Employee employee() {
    Employee e;
    // payslipSources and contract repeat this id as a literal, so a change here must be made there
    // too.
    e.id = 7;
    e.employeeNo = QStringLiteral("E001");
    e.name = QStringLiteral("홍길동");
    e.hireDate = QStringLiteral("2020-03-02");
    e.employmentType = QStringLiteral("REGULAR");
    e.employmentStatus = QStringLiteral("ACTIVE");
    e.jobTitle = QStringLiteral("총무");
    e.departmentName = QStringLiteral("경영지원팀");
    e.positionName = QStringLiteral("대리");
    return e;
}

PayrollItem payrollItem(const char *kind, const QString &code, const QString &name, qint64 amount) {
    PayrollItem i;
    i.itemKind = QString::fromLatin1(kind);
    i.typeCode = code;
    i.typeName = name;
    i.amount = amount;
    return i;
}

// The name goes through UTF-8 because it may be Korean; the code is plain Latin-1.
PayrollItem earning(const char *code, const char *name, qint64 amount) {
    return payrollItem("ALLOWANCE", QString::fromLatin1(code), QString::fromUtf8(name), amount);
}

PayslipSources payslipSources() {
    PayslipSources s;
    s.company = company();
    s.employee = employee();
    s.payroll.id = 42;
    s.payroll.employeeId = 7;
    s.payroll.payrollPeriodId = 3;
    s.payroll.workDays = 21;
    s.payroll.overtimeMinutes = 90;
    // The totals are written by hand, not summed from the items, so both must change together.
    // Base 3,200,000 plus meal 250,000 is the gross; 152,000 + 115,040 + 130,270 + 15,030 is the
    // 412,340 deducted; the difference is the net 3,037,660.
    s.payroll.grossPay = 3450000;
    s.payroll.totalDeduction = 412340;
    s.payroll.netPay = 3037660;
    s.period.id = 3;
    s.period.year = 2025;
    s.period.month = 1;
    s.period.periodStart = QStringLiteral("2025-01-01");
    s.period.periodEnd = QStringLiteral("2025-01-31");
    s.period.payDate = QStringLiteral("2025-02-10");
    const auto item = [](const char *kind, const char *code, const char *name, qint64 amount) {
        return payrollItem(kind, QString::fromLatin1(code), QString::fromUtf8(name), amount);
    };
    // The EMPLOYER lines count towards neither total: adding them to the deductions would break
    // the sums above.
    s.items = {
        item("ALLOWANCE", "BASE", "기본급", 3200000),
        item("ALLOWANCE", "MEAL", "식대", 250000),
        item("DEDUCTION", "NP", "국민연금", 152000),
        item("DEDUCTION", "HI", "건강보험", 115040),
        item("DEDUCTION", "IT", "소득세", 130270),
        item("DEDUCTION", "LIT", "지방소득세", 15030),
        item("EMPLOYER", "NP_ER", "국민연금(회사)", 152000),
        item("EMPLOYER", "WC", "산재보험", 22400),
    };
    return s;
}

PayProfile payProfile() {
    PayProfile profile;
    profile.deductNp = profile.deductHi = profile.deductLtc = profile.deductEi = true;
    profile.taxType = QStringLiteral("EARNED");
    return profile;
}

BankAccount bankAccount() {
    BankAccount account;
    account.bankName = QStringLiteral("신한은행");
    account.accountNo = QStringLiteral("110-222-333333");
    return account;
}

EmploymentContract contract() {
    // The 7 is the id of employee(). The id and title are set afterwards, on top of what the
    // builder returns.
    EmploymentContract c =
        testsupport::weekdayContract(7, QStringLiteral("CT-20250101-001"),
                                     QStringLiteral("2025-01-01"), QStringLiteral("ACTIVE"));
    c.id = 5;
    c.title = QStringLiteral("근로계약서");
    return c;
}

QByteArray signaturePng() {
    QImage image(520, 180, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, so the background has to be painted first.
    image.fill(Qt::white);
    {
        // The inner block ends the painter before the image is saved.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(
            QPen(QColor(0x1C, 0x19, 0x17), 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // Two curves joined at (280, 70). All their points lie well inside the 520 by 180 image,
        // so the 6-pixel pen is not clipped.
        QPainterPath stroke(QPointF(40, 120));
        stroke.cubicTo(120, 20, 200, 160, 280, 70);
        stroke.cubicTo(340, 20, 420, 150, 480, 60);
        painter.drawPath(stroke);
    }
    QByteArray bytes;
    // The buffer writes straight into bytes, which therefore holds the whole PNG once save
    // returns.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

}  // namespace docsamples
