#pragma once
// What a seed text stands for and how seeded draws move the seed.

#include <cstdint>
#include <string_view>

namespace game::rules {

/// The seed text that fixes deck, difficulty and cubes of a run.
inline constexpr const char* SPECIAL_SEED_TEXT = "zorvel";

inline bool is_special_seed(std::string_view seed_text) {
    return seed_text == SPECIAL_SEED_TEXT;
}
/// A seed moved by a per-purpose offset; wraps around instead of overflowing.
int64_t seed_with_offset(int64_t seed, int64_t offset);
/// The seed a typed text stands for: its value when it is a whole number (sign allowed), else its
/// text hash plus 69.
int64_t seed_from_text(std::string_view text);

}  // namespace game::rules
