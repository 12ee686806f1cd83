#pragma once

#include <QString>
#include <QtGlobal>

// The counts the dashboard shows.
struct DashboardSnapshot {
    qint64 activeCount = 0;
    qint64 resignedCount = 0;
    qint64 openPeriodCount = 0;
    QString latestPeriodLabel;  // "2026-03", or "-" without any pay month
    qint64 netTotal = 0;
    qint64 pendingLeaveCount = 0;
    qint64 clockedInToday = 0;
    qint64 lateToday = 0;
    qint64 activeContracts = 0;
    qint64 openEvaluations = 0;
};
