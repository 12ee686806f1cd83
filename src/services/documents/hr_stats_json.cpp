/*
 * Serialises snapshots and palettes to compact UTF-8 JSON. Helpers build JSON values rather than
 * text, so reportData can nest the same objects that snapshot and palette return alone, and
 * bytesOf does the final dump for all three. The ordered JSON type keeps keys in the order they
 * are written here.
 */
#include "services/documents/hr_stats_json.h"

#include "services/documents/hr_stats_builder.h"

#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::ordered_json;

// The library expects UTF-8 and its dump throws on invalid bytes, so each QString is converted
// here first.
std::string utf8(const QString &text) { return text.toStdString(); }

Json namedValues(const QList<HrNamedValue> &values) {
    // Starting from an explicit array makes an empty list come out as [] instead of null.
    Json list = Json::array();
    for (const HrNamedValue &v : values)
        list.push_back(Json{{"name", utf8(v.name)}, {"count", v.count}, {"amount", v.amount}});
    return list;
}

// The keys are the contract with whoever reads the JSON, so a renamed key has to change on both
// sides.
Json snapshotJson(const HrStatsSnapshot &s) {
    const HrStatsKpis &k = s.kpis;
    Json months = Json::array();
    for (const HrMonthPoint &m : s.months) {
        months.push_back(Json{{"month", utf8(m.month)},
                              {"gross", m.gross},
                              {"net", m.net},
                              {"deduction", m.deduction},
                              {"insurance", m.insurance},
                              {"headcount", m.headcount}});
    }
    return Json{{"kpis", Json{{"active", k.active},
                              {"resigned", k.resigned},
                              {"lastNet", k.lastNet},
                              {"lastGross", k.lastGross},
                              {"lastInsurance", k.lastInsurance},
                              {"pendingLeaves", k.pendingLeaves},
                              {"employeeCount", k.employeeCount},
                              {"monthCount", k.monthCount}}},
                {"months", months},
                {"departments", namedValues(s.departments)},
                {"types", namedValues(s.types)},
                {"attendance", namedValues(s.attendance)},
                {"departmentPay", namedValues(s.departmentPay)}};
}

// isDark stays a JSON boolean; the other values are strings.
Json paletteJson(const HrStatsPalette &p) {
    return Json{{"background", utf8(p.background)},
                {"surface", utf8(p.surface)},
                {"surfaceElevated", utf8(p.surfaceElevated)},
                {"border", utf8(p.border)},
                {"primary", utf8(p.primary)},
                {"primaryDim", utf8(p.primaryDim)},
                {"success", utf8(p.success)},
                {"warning", utf8(p.warning)},
                {"danger", utf8(p.danger)},
                {"text", utf8(p.text)},
                {"textSecondary", utf8(p.textSecondary)},
                {"textMuted", utf8(p.textMuted)},
                {"isDark", p.isDark},
                {"themeId", utf8(p.themeId)},
                {"themeLabel", utf8(p.themeLabel)}};
}

QByteArray bytesOf(const Json &json) {
    const std::string text = json.dump();
    // QByteArray copies the bytes, so the local string may go away. Text outside ASCII stays as
    // UTF-8, not as escapes.
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

// Plain JSON: "<" is left as it is here and in palette, and only reportData replaces it.
QByteArray HrStatsJson::snapshot(const HrStatsSnapshot &s) { return bytesOf(snapshotJson(s)); }

QByteArray HrStatsJson::palette(const HrStatsPalette &p) { return bytesOf(paletteJson(p)); }

QByteArray HrStatsJson::reportData(const HrStatsReportData &d) {
    const Json data{{"isSample", d.isSample},
                    {"allowSampleData", d.allowSampleData},
                    {"minimumRealDataPoints", HrStatsBuilder::kMinimumRealDataPoints},
                    {"realEmployeeCount", d.real.kpis.employeeCount},
                    {"realMonthCount", d.real.kpis.monthCount},
                    {"statsKind", "인사급여통계"},
                    {"palette", paletteJson(d.palette)},
                    {"real", snapshotJson(d.real)},
                    {"sample", snapshotJson(d.allowSampleData ? d.sample : d.real)}};
    // "<" only occurs inside strings of the JSON, where \u003c reads back as the same character.
    return bytesOf(data).replace("<", "\\u003c");
}
