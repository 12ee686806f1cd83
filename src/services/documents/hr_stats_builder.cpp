/*
 * Groups HR rows into a snapshot of counts, pay sums and headline figures, makes up a sample
 * snapshot of the same shape, and turns a colour preset into hex strings. The real snapshot has to
 * exist first, because showsSample reads its employee and month counts to decide whether the
 * sample replaces it. Grouping pairs a list with a hash from name to list position, so order of
 * first appearance survives until a stable sort. No state is kept between calls.
 */
#include "services/documents/hr_stats_builder.h"

#include "models/code_labels.h"
#include "theme/app_theme.h"
#include "models/stored_codes.h"

#include <QHash>

#include <algorithm>
#include <cmath>
#include <random>

namespace {

// Shared bucket for people without a department; a department really named this would be counted
// in it too.
const QString kUnassigned = QStringLiteral("미지정");

// Null, empty and blank names all become kUnassigned, and trimming keeps " A " and "A" in one
// bucket.
QString departmentOf(const std::optional<QString> &name) {
    const QString trimmed = name.value_or(QString()).trimmed();
    return trimmed.isEmpty() ? kUnassigned : trimmed;
}

// Linear blend per channel: t = 0 gives a, t = 1 gives b, and 0.2 towards 0.7 at t = 0.22 gives
// 0.31. Alpha is not carried over, so the result is opaque.
QColor mix(const QColor &a, const QColor &b, double t) {
    const auto channel = [t](double x, double y) { return x + (y - x) * t; };
    return QColor::fromRgbF(static_cast<float>(channel(a.redF(), b.redF())),
                            static_cast<float>(channel(a.greenF(), b.greenF())),
                            static_cast<float>(channel(a.blueF(), b.blueF())));
}

// Halves away from zero.
qint64 roundHalfAway(double v) { return static_cast<qint64>(std::round(v)); }

struct SampleBucket {
    const char *name;
    qint64 count;
    qint64 amount;
};

}  // namespace

QList<HrNamedValue> HrStatsBuilder::countNames(const QStringList &names) {
    QList<HrNamedValue> buckets;
    QHash<QString, qsizetype> index;
    for (const QString &name : names) {
        // The hash stores positions, not pointers, since append may move the list's elements.
        const auto found = index.constFind(name);
        if (found == index.constEnd()) {
            index.insert(name, buckets.size());
            buckets.append({name, 1, 0});
        } else {
            ++buckets[*found].count;
        }
    }
    // B, A, A, C becomes A 2, B 1, C 1; a plain sort could swap B and C.
    std::stable_sort(
        buckets.begin(), buckets.end(),
        [](const HrNamedValue &a, const HrNamedValue &b) { return a.count > b.count; });
    return buckets;
}

HrStatsSnapshot HrStatsBuilder::realSnapshot(const HrStatsSources &s) {
    HrStatsSnapshot snapshot;
    // Row order is kept and the last row later supplies the lastNet, lastGross and lastInsurance
    // figures, so laborMonths must arrive oldest first. The month is padded to two digits, as in
    // 2026-03.
    for (const LaborCostPeriod &m : s.laborMonths) {
        snapshot.months.append(
            {QStringLiteral("%1-%2").arg(m.year).arg(m.month, 2, 10, QLatin1Char('0')), m.grossPay,
             m.netPay, m.totalDeduction, m.fourInsurance, m.employeeCount});
    }
    QStringList departments;
    QStringList types;
    for (const Employee &e : s.employees) {
        // Resigned people are left out of the department and type counts only; employeeCount below
        // still includes them.
        if (e.employmentStatus == QLatin1String(EmploymentStatus::resigned)) continue;
        departments << departmentOf(e.departmentName);
        types << typeLabel(e.employmentType);
    }
    snapshot.departments = countNames(departments);
    snapshot.types = countNames(types);
    QStringList statuses;
    // Labels are counted, not codes, so codes that share a label merge into one bucket.
    for (const AttendanceRecord &r : s.attendance) statuses << attendanceStatusLabel(r.status);
    snapshot.attendance = countNames(statuses);

    QList<HrNamedValue> pay;
    QHash<QString, qsizetype> index;
    for (const Payroll &p : s.newestPayrolls) {
        const QString name = departmentOf(p.departmentName);
        const auto found = index.constFind(name);
        if (found == index.constEnd()) {
            index.insert(name, pay.size());
            pay.append({name, 1, p.grossPay});
        } else {
            // The head count beside the pay: the people the department paid that month.
            ++pay[*found].count;
            pay[*found].amount += p.grossPay;
        }
    }
    // Ordered by pay rather than head count, which is why countNames is not used here.
    std::stable_sort(pay.begin(), pay.end(), [](const HrNamedValue &a, const HrNamedValue &b) {
        return a.amount > b.amount;
    });
    snapshot.departmentPay = pay;

    HrStatsKpis &k = snapshot.kpis;
    k.active = s.dashboard.activeCount;
    k.resigned = s.dashboard.resignedCount;
    k.pendingLeaves = s.dashboard.pendingLeaveCount;
    // last() must not be called on an empty list. Without months only the net total has a
    // substitute, from the dashboard; gross and insurance keep their initial values.
    if (!snapshot.months.isEmpty()) {
        const HrMonthPoint &last = snapshot.months.last();
        k.lastNet = last.net;
        k.lastGross = last.gross;
        k.lastInsurance = last.insurance;
    } else {
        k.lastNet = s.dashboard.netTotal;
    }
    k.employeeCount = s.employees.size();
    k.monthCount = snapshot.months.size();
    return snapshot;
}

HrStatsSnapshot HrStatsBuilder::sampleSnapshot(const QDate &today) {
    HrStatsSnapshot snapshot;
    // The fixed seed restarts the same number sequence on each call, so repeated samples agree.
    std::mt19937_64 generator(20260825);
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    const QDate first(today.year(), today.month(), 1);
    for (int i = 0; i < 12; ++i) {
        // i = 0 is eleven months back and i = 11 is the current month: a day in March 2026 gives
        // 2025-04 to 2026-03.
        const QDate month = first.addMonths(-(11 - i));
        const double r = uniform(generator);
        // Growth of 6.8% a month compounds, with a wave of up to 4% either way and up to 1.2%
        // noise. Dividing by 1000 before rounding gives whole thousands: i = 0 with r = 0.5 is
        // 43,056,800, stored as 43,057,000.
        const qint64 gross =
            1000 * roundHalfAway(4.28e7 * std::pow(1.068, i) *
                                 (1 + 0.04 * std::sin(1.12 * i) + 0.012 * r) / 1000);
        // Net is the remainder after the rounded deduction, so the two always add up to gross:
        // 43,057,000 splits into 7,233,576 and 35,823,424.
        const qint64 deduction = roundHalfAway(gross * 0.168);
        snapshot.months.append({month.toString(QStringLiteral("yyyy-MM")), gross, gross - deduction,
                                deduction, roundHalfAway(gross * 0.092), 18 + 2 * i});
    }
    const HrMonthPoint &last = snapshot.months.last();
    // Values are positional and must follow the member order of HrStatsKpis. 100 employees are 96
    // active plus 4 resigned, and 12 matches the loop above.
    snapshot.kpis = {96, 4, last.net, last.gross, last.insurance, 5, 100, 12};
    // Rows go in as listed, without the sorting of a real snapshot, so readers cannot rely on
    // descending order.
    for (const SampleBucket &b :
         {SampleBucket{"기획팀", 8, 28'400'000}, SampleBucket{"인사팀", 11, 36'200'000},
          SampleBucket{"재무팀", 14, 44'800'000}, SampleBucket{"영업팀", 18, 61'500'000},
          SampleBucket{"개발팀", 23, 89'600'000}, SampleBucket{"생산팀", 29, 72'400'000},
          SampleBucket{"품질팀", 34, 51'200'000}, SampleBucket{"고객지원팀", 41, 46'800'000}}) {
        snapshot.departments.append({QString::fromUtf8(b.name), b.count, 0});
        snapshot.departmentPay.append({QString::fromUtf8(b.name), b.count, b.amount});
    }
    for (const SampleBucket &b : {SampleBucket{"정규", 62, 0}, SampleBucket{"계약", 18, 0},
                                  SampleBucket{"아르바이트", 12, 0}, SampleBucket{"인턴", 8, 0}}) {
        snapshot.types.append({QString::fromUtf8(b.name), b.count, 0});
    }
    for (const SampleBucket &b :
         {SampleBucket{"정상", 186, 0}, SampleBucket{"지각", 14, 0}, SampleBucket{"휴가", 11, 0},
          SampleBucket{"조퇴", 6, 0}, SampleBucket{"결근", 3, 0}}) {
        snapshot.attendance.append({QString::fromUtf8(b.name), b.count, 0});
    }
    return snapshot;
}

bool HrStatsBuilder::showsSample(bool allowSampleData, const HrStatsSnapshot &real) {
    // One thin count is enough: 50 employees with 4 months shows the sample, 10 with 10 does not.
    return allowSampleData && (real.kpis.employeeCount < kMinimumRealDataPoints ||
                               real.kpis.monthCount < kMinimumRealDataPoints);
}

QString HrStatsBuilder::hexFromColor(const QColor &colour) {
    const auto channel = [](double v) {
        // 0.5 becomes 127.5, rounds to 128 and prints as 80; padding keeps small values at two
        // digits.
        return QStringLiteral("%1").arg(std::clamp(static_cast<int>(std::round(v * 255)), 0, 255),
                                        2, 16, QLatin1Char('0'));
    };
    return (QLatin1Char('#') + channel(colour.redF()) + channel(colour.greenF()) +
            channel(colour.blueF()))
        .toUpper();
}

QString HrStatsBuilder::pageBackgroundHex(const AppColors &c) {
    QColor page;
    if (c.isDark()) {
        page = mix(c.surfaceMuted, c.accent, 0.22);
        // A page still too dark gets a second blend, raising the accent share from 22% to about
        // 47%.
        if (AppTheme::relativeLuminance(page) < 0.06) page = mix(page, c.accent, 0.32);
    } else {
        page = c.background;
    }
    const QString hex = hexFromColor(page);
    // Compared after rounding, so a near-black that prints as #000000 is replaced too, in light
    // presets as well.
    return hex == QLatin1String("#000000") ? hexFromColor(mix(c.accentSoft, c.accent, 0.35)) : hex;
}

HrStatsPalette HrStatsBuilder::palette(const AppColors &c) {
    // Positional again: two swapped hex strings would still compile but recolour the report.
    return {pageBackgroundHex(c),
            hexFromColor(c.surface),
            hexFromColor(c.surfaceMuted),
            hexFromColor(c.border),
            hexFromColor(c.accent),
            hexFromColor(c.accentSoft),
            hexFromColor(c.success),
            hexFromColor(c.warning),
            hexFromColor(c.danger),
            hexFromColor(c.text),
            hexFromColor(c.textMuted),
            hexFromColor(c.textFaint),
            c.isDark(),
            c.id,
            c.label};
}
