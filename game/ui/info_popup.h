#pragma once
// The main menu's information popup: the game's version, two tabs (about, with the links to
// the community chat and the home page, and this version's patch notes from the backend) in
// scroll views. It always opens on its first tab. The notes come from outside, so they show
// exactly as written, markup and all.

#include <vector>

#include "game/ui/custom_popup_menu.h"

namespace game {

class CustomScrollView;
class CustomTabContainer;
class ToggleSelector;

class InfoPopup : public CustomPopupMenu {
public:
    static constexpr const char* COMMUNITY_URL = "https://cuebound.game/community";
    static constexpr const char* HOME_PAGE_URL = "https://cuebound.game";

    InfoPopup();

    bool open_menu(double extra_delay = 0.0) override;

    engine::RichTextLabel* version_label = nullptr;
    engine::RichTextLabel* notes_label = nullptr;
    CustomTabContainer* tab_container = nullptr;
    ToggleSelector* tab_selector = nullptr;
    std::vector<CustomScrollView*> scroll_views;
    CustomScrollView* patchnotes_scroll = nullptr;

private:
    CustomScrollView& _page(const char* name);
};

}  // namespace game
