#include "game/rules/seed_rules.h"

#include "engine/core/text_hash.h"

#include <algorithm>
#include <charconv>

namespace game::rules {

namespace {

// Text seeds land beside digit seeds, never on 0 ("no seed" for the shop).
constexpr int64_t TEXT_SEED_OFFSET = 69;

}  // namespace

int64_t seed_with_offset(int64_t seed, int64_t offset) {
    return static_cast<int64_t>(static_cast<uint64_t>(seed) + static_cast<uint64_t>(offset));
}

int64_t seed_from_text(std::string_view text) {
    std::string_view digits = text;
    if (!digits.empty() && (digits.front() == '+' || digits.front() == '-'))
        digits.remove_prefix(1);
    bool all_digits = !digits.empty() && std::all_of(digits.begin(), digits.end(),
                                                     [](char c) { return c >= '0' && c <= '9'; });
    if (all_digits) {
        int64_t value = 0;
        std::string_view number = text.front() == '+' ? text.substr(1) : text;
        auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
        // Digits too long for 64 bits are still a stable text: they hash like any other.
        if (error == std::errc() && end == number.data() + number.size()) return value;
    }
    return int64_t{engine::hash_text(text)} + TEXT_SEED_OFFSET;
}

}  // namespace game::rules
