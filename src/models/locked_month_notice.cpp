/*
 * Turns a set of pay months into one Korean notice text. The months are sorted by date and cut
 * into runs of consecutive months that share a status word. The runs are then gathered by word, so
 * each word yields one sentence, and a fixed closing sentence follows.
 */
#include "models/locked_month_notice.h"

#include <QStringList>

#include <algorithm>

namespace {

QString wordOf(const PayrollPeriod &period) {
    return period.status == QLatin1String(PayrollPeriodStatus::paid) ? QStringLiteral("지급")
                                                                     : QStringLiteral("확정");
}

// Counts months without a gap at the year end: 2025-12 gives 24311 and 2026-01 gives 24312.
qint64 monthIndex(const PayrollPeriod &period) { return period.year * 12 + period.month - 1; }

QString monthText(const PayrollPeriod &period) {
    return QStringLiteral("%1년 %2월").arg(period.year).arg(period.month);
}

// The first and last month of a run of months one after the other.
QString spanText(const PayrollPeriod &first, const PayrollPeriod &last) {
    if (monthIndex(first) == monthIndex(last)) return monthText(first);
    // The year is repeated only when the run crosses it: "2026년 11월~12월", but "2026년 12월~2027년
    // 1월".
    const QString end =
        first.year == last.year ? QStringLiteral("%1월").arg(last.month) : monthText(last);
    return monthText(first) + QLatin1Char('~') + end;
}

}  // namespace

QString LockedMonthNotice::text(std::vector<PayrollPeriod> months) {
    if (months.empty()) return {};
    std::sort(months.begin(), months.end(), [](const PayrollPeriod &a, const PayrollPeriod &b) {
        return monthIndex(a) < monthIndex(b);
    });
    // One sentence a word, in the order its first month comes.
    QStringList words;
    // Parallel to words: the same index must reach a word and its spans.
    QList<QStringList> spansByWord;
    for (std::size_t i = 0; i < months.size();) {
        const QString word = wordOf(months[i]);
        std::size_t last = i;
        // Needs sorted months; a repeated month also ends the run, because its index is not one
        // higher.
        while (last + 1 < months.size() && wordOf(months[last + 1]) == word &&
               monthIndex(months[last + 1]) == monthIndex(months[last]) + 1)
            ++last;
        qsizetype at = words.indexOf(word);
        if (at < 0) {
            words << word;
            spansByWord << QStringList();
            at = words.size() - 1;
        }
        spansByWord[at] << spanText(months[i], months[last]);
        i = last + 1;
    }
    QStringList sentences;
    for (qsizetype w = 0; w < words.size(); ++w) {
        sentences << spansByWord[w].join(QStringLiteral(", ")) + QStringLiteral(" 급여는 이미 ") +
                         words[w] + QStringLiteral("되어 바뀌지 않습니다.");
    }
    sentences << QStringLiteral("차액은 다음 달 급여에 조정 항목으로 넣으세요.");
    return sentences.join(QLatin1Char(' '));
}
