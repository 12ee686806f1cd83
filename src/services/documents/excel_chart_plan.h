#pragma once

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

// One series of a chart: a value per category by position (missing ones count as 0).
struct ExcelChartSeries {
    QString name;
    QList<double> values;
    QColor color;
};

// One chart picture to draw; every workbook draws them 960 x 420.
struct ExcelChartPlan {
    QString title;
    QStringList categories;
    QList<ExcelChartSeries> series;
    int width = 960;
    int height = 420;
};

// A picture placed on a named sheet so that it covers the cells from (fromColumn, fromRow) up to
// the top-left corner of (toColumn, toRow); zero-based.
struct ExcelEmbeddedChart {
    QString sheetName;
    QByteArray png;
    int fromColumn = 0;
    int fromRow = 0;
    int toColumn = 0;
    int toRow = 0;
};

// The four colours of a picture besides its series colours.
struct ExcelChartColours {
    QColor background;
    QColor title;
    QColor grid;
    QColor label;
};
