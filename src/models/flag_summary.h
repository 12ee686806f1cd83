#pragma once

#include <QString>

#include <initializer_list>
#include <utility>

// Sums up a catalogue entry's flags as words joined by " · " ("유급 · 연차차감"):
// the first word always, then each further word whose condition holds, in order.
QString flagSummary(const char *first,
                    std::initializer_list<std::pair<bool, const char *>> further);
