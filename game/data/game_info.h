#pragma once

namespace game {

inline constexpr const char* GAME_NAME = "Cuebound";
inline constexpr const char* GAME_VERSION = "0.1.0";
/// The game's name in folders: the user data folder (maker and app alike) and the installed
/// content, share/<GAME_ID>. Changing it loses the players' saves.
inline constexpr const char* GAME_ID = "cuebound";
/// The user folder's folder of log files; the current one is "<GAME_ID>.log".
inline constexpr const char* LOG_FOLDER = "logs";
/// The window's icon, in the content folder; the desktop's copies are installed beside the
/// launcher (packaging/).
inline constexpr const char* APP_ICON = "icons/cuebound-64.png";

}  // namespace game
