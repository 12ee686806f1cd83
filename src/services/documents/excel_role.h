#pragma once

// The role of a workbook cell, from which the styling layer derives its whole look.
enum class ExcelRole { title, note, header, total, label, kpi, section, text, money, days };
