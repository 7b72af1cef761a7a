#pragma once
// The popup kinds as one table: each kind with the builder that makes its popup in the
// registry's scene. The table lives with the popups (menus/popup_kinds.cpp), which may see every
// popup class; the registry, below them, only holds what the builders hand back. The table's
// order is the order the popups stand in the registry's scene, whichever was made first.

#include <functional>
#include <vector>

#include "engine/core/node.h"

namespace game {

class CustomPopupMenu;

enum class PopupKind {
    SETTINGS,
    DECKS,
    DAILY,
    DAILY_RESULT,
    ROUND_OVER,
    GAME_OVER,
    CONTINUE,
    ANALYTICS,
    LEADERBOARDS,
    RUN_INFO,
    PATCHNOTES,
    INFO,
    CONFIRM,
    ACCESSIBILITY,
    DEBUG,
    CUBE_ADDED,
    LANGUAGE,
    OUTDATED,
    LANGUAGE_WARNING,
    CUBES,
    CLOUD_SAVE,
    CREATIVE,
    HALLOWEEN,
    CHRISTMAS,
    MODIFIERS,
    ACHIEVEMENT,
    REPORT_BUG,
};

struct PopupKindEntry {
    /// Makes the kind's popup as a child of the registry's scene.
    using Builder = std::function<CustomPopupMenu&(engine::Node& scene)>;

    PopupKind kind;
    Builder build;
};

using PopupKinds = std::vector<PopupKindEntry>;

/// Every kind the game opens, in their scene order.
extern const PopupKinds POPUP_KINDS;

/// Makes the one hover card, which the shop owns, in the registry's scene.
engine::Node& build_hover_card(engine::Node& scene);

}  // namespace game
