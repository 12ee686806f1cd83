#pragma once

// The role of a workbook cell, from which the styling layer derives its whole look. `hours` holds
// a duration in days and shows it as hours and minutes that sum ("[h]:mm"); `count` a number of
// days or hours shown as it is, whole numbers without decimals.
enum class ExcelRole {
    title,
    note,
    header,
    total,
    label,
    kpi,
    section,
    text,
    money,
    days,
    hours,
    count
};
