/*
 * Fixes the game's name and version as compile-time text constants.
 */
#pragma once

namespace game {

inline constexpr const char* GAME_NAME = "Cuebound";
inline constexpr const char* GAME_VERSION = "0.1.0";

}  // namespace game
