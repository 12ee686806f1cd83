#pragma once

// Joins the words that sum up a catalogue entry's flags ("유급 · 연차차감").
inline constexpr char flagSummarySeparator[] = " \u00B7 ";
