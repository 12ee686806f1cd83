#pragma once

#include "services/documents/hr_stats_json.h"

#include <QDateTime>
#include <QString>

// The self-contained statistics page: inline style and script, the data embedded as JSON and
// drawn as SVG by the script; no address, font or script from outside. Data reaches the page as
// text only, never as markup.
QString buildHrStatisticsHtml(const HrStatsReportData &data, const QDateTime &generated);
