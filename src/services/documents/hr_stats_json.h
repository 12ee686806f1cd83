#pragma once

#include "models/hr_stats_snapshot.h"

#include <QByteArray>

// What the report page embeds as its DATA object.
struct HrStatsReportData {
    bool isSample = false;
    bool allowSampleData = false;
    HrStatsPalette palette;
    HrStatsSnapshot real;
    HrStatsSnapshot sample;  // the real snapshot again when sample data is not allowed
};

// The statistics JSON: compact UTF-8, every object's keys in the order of its record.
class HrStatsJson {
public:
    HrStatsJson() = delete;

    static QByteArray snapshot(const HrStatsSnapshot &snapshot);
    static QByteArray palette(const HrStatsPalette &palette);
    // The report's DATA object with every "<" written as \u003c, so no value can end the
    // script element it stands in.
    static QByteArray reportData(const HrStatsReportData &data);
};
