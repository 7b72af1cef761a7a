#pragma once
// Volume conversions shared by buses and players. Minus infinity decibels is silence (gain 0),
// and a gain of 0 or below converts back to minus infinity, so a muted volume round-trips.

#include <cmath>
#include <limits>

namespace engine {

inline constexpr float SILENT_DB = -std::numeric_limits<float>::infinity();

/// Linear amplitude gain for a volume in decibels: 10^(db / 20); minus infinity (or NaN) gives 0.
inline float db_to_gain(float db) {
    if (std::isnan(db) || db == SILENT_DB) return 0.0f;
    return std::pow(10.0f, db / 20.0f);
}

/// Volume in decibels for a linear gain: 20 log10(gain); 0 or below gives minus infinity.
inline float gain_to_db(float gain) {
    if (!(gain > 0.0f)) return SILENT_DB;
    return 20.0f * std::log10(gain);
}

}  // namespace engine
