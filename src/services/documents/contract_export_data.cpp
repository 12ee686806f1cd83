/*
 * Turns a contract and its related records into the texts of a printable employment contract.
 * `fromSources` copies the records, then builds the party rows, the wage text and the numbered
 * articles; small helpers each word one clause from pay terms, work days, clock times or the break
 * rule. `signatureRows` and `suggestedBaseName` work later from the copied members alone, so they
 * need a filled object but not the sources. Missing optional data either drops a row or selects a
 * fallback wording, depending on the clause.
 */
#include "models/contract_export_data.h"

#include "models/stored_codes.h"
#include "services/documents/decimal_text.h"
#include "services/documents/payslip_export.h"
#include "services/payroll/ordinary_wage.h"
#include "models/code_labels.h"
#include "utils/format.h"

#include <QStringList>
#include <QTime>

#include <algorithm>

namespace {

// Also serves as a marker: `termLineOf` compares the result of `termText` with this exact sentence
// to see that no amount was found.
const QString kSeparateContract = QStringLiteral("임금은 별도 임금계약에 따른다.");
constexpr int kDay = 24 * 60;
constexpr int kNoon = 12 * 60;
constexpr int kSunday = 7;
bool hasText(const std::optional<QString> &text) { return text && !text->isEmpty(); }

DocumentKv row(const QString &label, const QString &value) { return {label, value, std::nullopt}; }

// Empty parts are removed before joining, so no stray spaces appear. Without a contact, or with
// all parts empty, the result is empty and `partyRowsOf` leaves the address row out.
QString workerAddress(const std::optional<PiiContact> &contact) {
    if (!contact) return QString();
    QStringList parts;
    if (hasText(contact->zipCode)) parts << QLatin1Char('(') + *contact->zipCode + QLatin1Char(')');
    parts << contact->address1.value_or(QString()) << contact->address2.value_or(QString());
    parts.removeAll(QString());
    return parts.join(QLatin1Char(' '));
}

// No statute asks for the number on a contract: only the birth date and the sex digit stay.
QString maskedNationalId(const QString &number) {
    QString masked = number;
    int digits = 0;
    for (QChar &c : masked) {
        // The counter moves on digits only, so a hyphen is neither counted nor masked:
        // 123456-1234567 becomes 123456-1******. A number of seven digits or fewer stays as it is.
        if (c.isDigit() && ++digits > 7) c = QLatin1Char('*');
    }
    return masked;
}

// The first eight rows are always present, with a dash for a missing department or position. The
// personal rows after them are appended only when there is text to show, so the number of rows
// varies.
QList<DocumentKv> partyRowsOf(const ContractSources &s) {
    const Employee &e = s.employee;
    QList<DocumentKv> rows{
        row(QStringLiteral("계약번호"), s.contract.contractNo),
        row(QStringLiteral("계약유형"), contractTypeLabel(s.contract.contractType)),
        row(QStringLiteral("상태"), ContractExportData::statusLabel(s.contract.status)),
        row(QStringLiteral("성명"), e.name),
        row(QStringLiteral("사번"), e.employeeNo),
        row(QStringLiteral("부서"), e.departmentName.value_or(QStringLiteral("-"))),
        row(QStringLiteral("직위"), e.positionName.value_or(QStringLiteral("-"))),
        // The catalogue's name, as the roster shows it.
        row(QStringLiteral("고용형태"), s.employmentTypeName.value_or(typeLabel(e.employmentType))),
    };
    if (s.identity && hasText(s.identity->birthDate))
        rows.append(row(QStringLiteral("생년월일"), *s.identity->birthDate));
    if (s.identity && hasText(s.identity->nationalId)) {
        rows.append(row(QStringLiteral("주민등록번호"), maskedNationalId(*s.identity->nationalId)));
    }
    if (s.contact && hasText(s.contact->mobile))
        rows.append(row(QStringLiteral("연락처"), *s.contact->mobile));
    if (const QString address = workerAddress(s.contact); !address.isEmpty()) {
        rows.append(row(QStringLiteral("주소"), address));
    }
    return rows;
}

QString termText(const SalaryTerm &term) {
    const QString cycle = QStringLiteral("  (지급주기: ") +
                          ContractExportData::payCycleLabel(term.payCycle) + QLatin1Char(')');
    // The hourly wording wins when pay is by the hour or no monthly base exists. A rate of 12,000
    // with a base of 0 prints as hourly even on a monthly cycle; with a base of 2,500,000 on that
    // cycle, the base is printed and the rate is not. An hourly cycle without a positive rate
    // falls through to the amounts below.
    if (term.hourlyRate > 0 &&
        (term.payCycle == QLatin1String(PayCycle::hourly) || term.baseSalary <= 0)) {
        return QStringLiteral("시급 ") + won(term.hourlyRate) + cycle;
    }
    QStringList parts;
    if (term.baseSalary > 0) parts << QStringLiteral("월 기본급 ") + won(term.baseSalary);
    if (term.annualSalary > 0) parts << QStringLiteral("연봉 ") + won(term.annualSalary);
    // With no positive amount there is nothing to pay per cycle, so the sentence is returned bare;
    // adding the cycle would break the comparison in `termLineOf`.
    if (parts.isEmpty()) return kSeparateContract;
    return parts.join(QStringLiteral("  ·  ")) + cycle;
}

// A term that starts only after the contract names its first day.
QString termLineOf(const std::optional<SalaryTerm> &term, const QString &contractStart) {
    if (!term) return kSeparateContract;
    const QString text = termText(*term);
    // The dates are compared as text, which follows the calendar only for year-first, zero-padded
    // dates. A term from 2024-04-01 in a contract starting 2024-03-01 gets its first day in front;
    // one from 2024-01-01 does not.
    if (text == kSeparateContract || term->effectiveFrom <= contractStart) return text;
    return term->effectiveFrom + QStringLiteral("부터 ") + text;
}

QString payDayText(const PaySchedule &schedule) {
    // A pay day of 31 or more is worded as the last day of the month, which also fits shorter
    // months; 30 and below print as the number.
    const QString day = schedule.payDay >= 31
                            ? QStringLiteral("말일")
                            : QString::number(schedule.payDay) + QStringLiteral("일");
    return QStringLiteral("지급일: 매월 ") + day + QStringLiteral(" (산정기간 매월 1일~말일, ") +
           (schedule.nextMonth ? QStringLiteral("익월") : QStringLiteral("당월")) +
           QStringLiteral(" 지급)");
}

// The wage, every fixed allowance paid with it, the pay day and the way of payment: the terms
// of wages a contract states in writing (근로기준법 제17조).
QString wageTextOf(const ContractSources &s) {
    // The order of the lines is the order on paper: wage, allowances, pay day, way of payment. The
    // allowance line is the only one that can be absent.
    QStringList lines{termLineOf(s.salaryTerm, s.contract.startDate)};
    QStringList allowances;
    for (const FixedAllowanceInput &allowance : s.fixedAllowances) {
        // Allowances of zero or less are not promised in the contract; if none is left, the whole
        // line is dropped.
        if (allowance.monthlyAmount > 0)
            allowances << allowance.name + QLatin1Char(' ') + won(allowance.monthlyAmount);
    }
    if (!allowances.isEmpty())
        lines << QStringLiteral("고정수당(매월): ") + allowances.join(QStringLiteral(", "));
    lines << payDayText(s.paySchedule)
          << QStringLiteral("지급방법: 근로자 본인 명의의 예금계좌에 입금한다.");
    return lines.join(QLatin1Char('\n'));
}

// The holiday and annual leave clauses both ask here, so they cannot disagree on whether the
// contract counts as a short week.
bool shortWeek(const EmploymentContract &c) { return OrdinaryWage::isShortWeek(c.weeklyHours); }

// Weekdays 1 Monday to 7 Sunday, in week order; unknown parts left out.
QList<int> workWeekdays(const QString &workDays) {
    QList<int> days;
    for (const QString &part : workDays.split(QLatin1Char(','))) {
        bool ok = false;
        const int day = part.trimmed().toInt(&ok);
        // Drops text that is not a number, days outside 1 to 7 and repeats: "5, 1,1,9,x" ends up
        // as 1, 5 after sorting. `weekdayName` and the day count in `holidayText` rely on this.
        if (ok && day >= 1 && day <= 7 && !days.contains(day)) days << day;
    }
    std::sort(days.begin(), days.end());
    return days;
}

QString weekdayName(int day) {
    // Passes the day as a list of one, so single day names come from the same labels as the full
    // list of work days.
    return workDaysLabel(QString::number(day)) + QStringLiteral("요일");
}

// "09:00" as minutes after midnight; a time that does not read as one counts as midnight.
int minutesOf(const QString &clock) {
    const QTime time = QTime::fromString(clock.trimmed(), QStringLiteral("H:mm"));
    // Milliseconds to whole minutes: 09:30 is 34,200,000 ms, or 570. The result lies between 0 and
    // 1439.
    return time.isValid() ? time.msecsSinceStartOfDay() / 60000 : 0;
}

// The day's span in minutes; a shift ending at or before its start runs over midnight.
int daySpan(const EmploymentContract &c) {
    const int span = minutesOf(c.workEndTime) - minutesOf(c.workStartTime);
    // 22:00 to 06:00 gives 360 - 1320 = -960, and adding 1440 makes 480 minutes. Equal times give
    // a full day of 1440, so the span is never zero.
    return span > 0 ? span : span + kDay;
}

QString clockText(int minutes) {
    // The remainder of a negative number is negative in C++, hence the second step: -30 becomes
    // 1410, printed as 23:30. A value of 1440 wraps to 00:00.
    minutes = ((minutes % kDay) + kDay) % kDay;
    return QStringLiteral("%1:%2")
        .arg(minutes / 60, 2, 10, QLatin1Char('0'))
        .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

// The work rule keeps the break's length only: the lunch hour when the working day holds it,
// else only its length during the working hours.
QString breakLine(const EmploymentContract &c, const WorkRule &rule) {
    const int minutes = static_cast<int>(rule.breakMinutes);
    if (minutes <= 0) return QStringLiteral("휴게시간: 없음");
    const int start = minutesOf(c.workStartTime);
    // Counted on from the start rather than wrapped, so a shift over midnight ends above 1440 and
    // the comparison below still works.
    const int end = start + daySpan(c);
    const QString length = QString::number(minutes) + QStringLiteral("분");
    // For 09:00 to 18:00 and a 60 minute break, 540 <= 720 and 780 <= 1080 hold, so the line reads
    // 12:00~13:00. A shift from 14:00 starts after noon and gets the length only.
    if (start <= kNoon && kNoon + minutes <= end)
        return QStringLiteral("휴게시간: ") + clockText(kNoon) + QLatin1Char('~') +
               clockText(kNoon + minutes) + QStringLiteral(", ") + length;
    return QStringLiteral("휴게시간: 근로시간 도중 ") + length;
}

// The working hours of each working day, as a part-time or fixed-term contract states them
// (기간제 및 단시간근로자 보호 등에 관한 법률 제17조).
QString hoursPerDay(const EmploymentContract &c, const std::optional<WorkRule> &rule) {
    // 09:00 to 18:00 less 60 minutes leaves 480, printed as 8 hours; without a work rule the full
    // 540 count as 9. A negative break counts as none, and a break longer than the shift gives 0
    // instead of a negative time.
    const int worked = std::max(
        0, daySpan(c) - (rule ? static_cast<int>(std::max<qint64>(0, rule->breakMinutes)) : 0));
    const QString hours =
        QStringLiteral(" (") + decimalText(worked / 60.0) + QStringLiteral("시간)");
    QStringList lines{QStringLiteral("근로일별 근로시간:")};
    for (const int day : workWeekdays(c.workDays)) {
        // The contract holds one start and one end time, so each listed day repeats the same
        // hours.
        lines << weekdayName(day) + QLatin1Char(' ') + c.workStartTime + QStringLiteral("–") +
                     c.workEndTime + hours;
    }
    return lines.join(QLatin1Char('\n'));
}

QString workingHoursText(const ContractSources &s) {
    const EmploymentContract &c = s.contract;
    QString text = QStringLiteral("근무요일 ") + workDaysLabel(c.workDays) +
                   QStringLiteral("  ·  ") + c.workStartTime + QStringLiteral("–") + c.workEndTime +
                   QStringLiteral("  ·  주 ") + decimalText(c.weeklyHours) +
                   QStringLiteral("시간.");
    // A known break goes on its own line; the general sentence without a work rule continues the
    // first line, hence its leading space.
    text += s.workRule ? QLatin1Char('\n') + breakLine(c, *s.workRule)
                       : QStringLiteral(" 휴게시간은 근로기준법에 따른다.");
    if (c.contractType == QLatin1String(ContractType::partTime) ||
        c.contractType == QLatin1String(ContractType::fixedTerm)) {
        text += QLatin1Char('\n') + hoursPerDay(c, s.workRule);
    }
    return text;
}

// Sunday, the weekly holiday the payroll counts, unless it is a working day; then the last day
// of the week off.
std::optional<int> weeklyHoliday(const QList<int> &workDays) {
    // Searches from Sunday backwards: work on Monday to Friday gives 7, work on Wednesday to
    // Sunday gives 2, Tuesday. Nothing is returned only when all seven days are worked.
    for (int day = kSunday; day >= 1; --day) {
        if (!workDays.contains(day)) return day;
    }
    return std::nullopt;
}

QString holidayText(const EmploymentContract &c) {
    const QList<int> days = workWeekdays(c.workDays);
    QString text = QStringLiteral("근무일: ") + workDaysLabel(c.workDays) +
                   QStringLiteral(" (주 ") + QString::number(days.size()) + QStringLiteral("일)\n");
    // Must come before the weekly holiday is chosen, because a short week has neither that day nor
    // paid public holidays.
    if (shortWeek(c)) {
        return text + QStringLiteral("주 소정근로시간이 15시간 미만이므로 주휴일과 유급휴일은 "
                                     "적용하지 않는다(근로기준법 제18조제3항).");
    }
    const std::optional<int> holiday = weeklyHoliday(days);
    // When every day is a working day, the sentence refers to the work rules instead of naming a
    // weekday.
    return text + QStringLiteral("주휴일은 ") +
           (holiday ? weekdayName(*holiday) : QStringLiteral("취업규칙에서 정하는 날")) +
           QStringLiteral(
               "로 하고, 관공서 공휴일은 유급휴일로 한다. 세부 내용은 취업규칙에 따른다.");
}

QString annualLeaveText(const EmploymentContract &c) {
    // Checked before the part-time case: a part-time contract below the limit must not also
    // promise leave in proportion to its hours.
    if (shortWeek(c)) {
        return QStringLiteral("주 소정근로시간이 15시간 미만이므로 연차유급휴가는 적용하지 "
                              "않는다(근로기준법 제18조제3항).");
    }
    QString text = QStringLiteral("연차유급휴가는 근로기준법 제60조에 따라 부여한다.");
    if (c.contractType == QLatin1String(ContractType::partTime)) {
        text += QStringLiteral(" 통상 근로자의 근로시간에 비례하여 부여한다(근로기준법 "
                               "제18조제1항).");
    }
    return text;
}

// Takes the finished wage text as a parameter so that article 6 and the `wageText` member are the
// same string.
QList<DocumentKv> articlesOf(const ContractSources &s, const QString &wageText) {
    const EmploymentContract &c = s.contract;
    QList<DocumentKv> articles;
    // The end date decides the kind of contract: without one, the clause states an employment of
    // no fixed term.
    articles.append(
        row(QStringLiteral("제1조 (계약기간)"),
            hasText(c.endDate)
                ? c.startDate + QStringLiteral("부터 ") + *c.endDate + QStringLiteral("까지")
                : c.startDate + QStringLiteral("부터 기간의 정함이 없는 근로계약")));
    // The probation clause has its own sub-number, so leaving it out does not shift the numbers of
    // the later articles.
    if (hasText(c.probationEndDate)) {
        articles.append(row(QStringLiteral("제1조의2 (수습)"), QStringLiteral("수습기간은 ") +
                                                                   *c.probationEndDate +
                                                                   QStringLiteral("까지로 한다.")));
    }
    articles.append(row(QStringLiteral("제2조 (근무장소)"),
                        hasText(c.workLocation) ? *c.workLocation : s.company.address));
    // A job description stored empty on purpose is not replaced by the job title.
    const std::optional<QString> duties = c.jobDescription ? c.jobDescription : s.employee.jobTitle;
    // A missing job description falls back to the job title; an empty one, or a missing title,
    // ends in the general wording that the employer assigns the work.
    articles.append(row(QStringLiteral("제3조 (담당업무)"),
                        hasText(duties) ? *duties : QStringLiteral("사용자가 지정하는 업무")));
    articles.append(row(QStringLiteral("제4조 (소정근로시간)"), workingHoursText(s)));
    articles.append(row(QStringLiteral("제5조 (휴일)"), holidayText(c)));
    articles.append(row(QStringLiteral("제6조 (임금)"), wageText));
    articles.append(row(QStringLiteral("제6조의2 (연차유급휴가)"), annualLeaveText(c)));
    articles.append(
        row(QStringLiteral("제7조 (기타)"),
            QStringLiteral(
                "이 계약서에 정하지 않은 사항은 근로기준법, 취업규칙 및 관련 법령에 따른다.")));
    return articles;
}

// Keeps the date part of a timestamp that begins with a ten-character date: "2024-03-01T09:30"
// becomes "2024-03-01".
QString signedDay(const ElectronicSignature &signature) { return signature.signedAt.left(10); }

}  // namespace

QString ContractExportData::statusLabel(const QString &status) {
    if (status == QLatin1String(ContractStatus::draft)) return QStringLiteral("초안");
    if (status == QLatin1String(ContractStatus::active)) return QStringLiteral("유효");
    if (status == QLatin1String(ContractStatus::expired)) return QStringLiteral("만료");
    if (status == QLatin1String(ContractStatus::terminated)) return QStringLiteral("종료");
    // An unknown status is shown as stored rather than hidden behind a wrong label;
    // `payCycleLabel` does the same.
    return status;
}

QString ContractExportData::payCycleLabel(const QString &payCycle) {
    if (payCycle == QLatin1String(PayCycle::hourly)) return QStringLiteral("시급");
    if (payCycle == QLatin1String(PayCycle::monthly)) return QStringLiteral("월급");
    if (payCycle == QLatin1String(PayCycle::annual)) return QStringLiteral("연봉");
    return payCycle;
}

ContractExportData ContractExportData::fromSources(const ContractSources &s) {
    ContractExportData data;
    data.title = contractDocumentTitle(s.contract.contractType, s.contract.title);
    data.company = s.company;
    data.contract = s.contract;
    data.employee = s.employee;
    data.partyRows = partyRowsOf(s);
    data.wageText = wageTextOf(s);
    // Needs `data.wageText`, so it has to stay after the line that sets it.
    data.articles = articlesOf(s, data.wageText);
    data.signatures = s.signatures;
    return data;
}

std::optional<ElectronicSignature> ContractExportData::signOf(const QString &role) const {
    // The first signature of a role wins; later ones of the same role are ignored.
    for (const ElectronicSignature &signature : signatures) {
        if (signature.signerRole == role) return signature;
    }
    return std::nullopt;
}

// Gives three rows in a fixed order: employer, worker, contract day. Each party's row is worded by
// whether its signature exists, so a half-signed contract shows one electronic signature and one
// place to sign by hand.
QList<DocumentKv> ContractExportData::signatureRows() const {
    const auto companySign = signOf(SignerRole::company);
    const auto workerSign = signOf(SignerRole::employee);
    const QString employer =
        QStringLiteral("회사명: ") + company.name + QStringLiteral(" / 대표자: ");
    const QString worker = QStringLiteral("성명: ") + employee.name;

    DocumentKv employerRow{QStringLiteral("사용자(갑)"), QString(), std::nullopt};
    // The registered representative is named even if someone else signed; the signer's name only
    // fills in when no representative is recorded.
    if (companySign) {
        employerRow.value =
            employer +
            (company.representative.isEmpty() ? companySign->signerName : company.representative) +
            QStringLiteral(" (전자서명 ") + signedDay(*companySign) + QLatin1Char(')');
        // Only a signed row carries an image; an unsigned one keeps its image member empty.
        employerRow.image = companySign->imagePng;
    } else {
        employerRow.value = employer +
                            (company.representative.isEmpty() ? QStringLiteral("________")
                                                              : company.representative) +
                            QStringLiteral(" (서명 또는 인)");
    }

    DocumentKv workerRow{QStringLiteral("근로자(을)"), QString(), std::nullopt};
    if (workerSign) {
        // The worker is named once; a signer of another name is named beside.
        const QString signer =
            workerSign->signerName.isEmpty() || workerSign->signerName == employee.name
                ? QString()
                : QStringLiteral(" · ") + workerSign->signerName;
        workerRow.value = worker + signer + QStringLiteral(" (전자서명 ") + signedDay(*workerSign) +
                          QLatin1Char(')');
        workerRow.image = workerSign->imagePng;
    } else {
        workerRow.value = worker + QStringLiteral(" (서명 또는 인)");
    }

    // The day the contract was made: signed by both, else drawn up; a blank to fill in by hand
    // when neither is known. The start of work is another date.
    const QString madeOn = hasText(contract.signedDate) ? *contract.signedDate : contract.createdAt;
    // Cut to ten characters because `createdAt` may carry a time after the date.
    const QString contractDay = madeOn.isEmpty() ? QStringLiteral("        년      월      일")
                                                 : koreanDate(madeOn.left(10));
    return {employerRow, workerRow, row(QStringLiteral("계약일"), contractDay)};
}

QString ContractExportData::suggestedBaseName() const {
    return PayslipExport::sanitizeFileName(title + QLatin1Char('_') + contract.contractNo +
                                           QLatin1Char('_') + employee.employeeNo +
                                           QLatin1Char('_') + employee.name);
}
