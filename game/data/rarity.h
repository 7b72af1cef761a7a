#pragma once
// The rarity scale of balls, snacks and cubes. The numbers are stored in content and saves, so the
// order never changes.

#include <array>
#include <optional>
#include <string_view>

namespace game {

enum class RARITY { COMMON, UNCOMMON, RARE, LEGENDARY, MIXED };

inline constexpr std::array<const char*, 5> RARITY_NAMES = {"COMMON", "UNCOMMON", "RARE",
                                                            "LEGENDARY", "MIXED"};

inline const char* rarity_name(RARITY rarity) {
    auto index = static_cast<size_t>(rarity);
    return index < RARITY_NAMES.size() ? RARITY_NAMES[index] : "COMMON";
}

inline std::optional<RARITY> rarity_from_name(std::string_view name) {
    for (size_t i = 0; i < RARITY_NAMES.size(); ++i)
        if (name == RARITY_NAMES[i]) return static_cast<RARITY>(i);
    return std::nullopt;
}

}  // namespace game
