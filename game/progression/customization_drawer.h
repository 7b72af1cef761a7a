#pragma once
// The drawer of the customization screen's table tab: a panel that slides up from the bottom
// with two tabs, the table cosmetics (a group per type) and the stickers, over a blocker that
// takes every press on the rest of the screen. Tapping a cosmetic previews it on the table and
// equips it when it is unlocked; tapping a sticker asks the table to place it. The button that
// opens it shows while it is closed.

#include "engine/core/signal.h"
#include "engine/ui/control.h"
#include "game/data/cosmetic.h"
#include "game/data/sticker_data.h"

#include <string>
#include <vector>

namespace engine {
class GridContainer;
class BoxContainer;
}  // namespace engine

namespace game {

class CosmeticUnlockPopup;
class CustomButton;
class CustomizationGroup;
class CustomScrollView;
class StickerOption;
class ToggleSelector;

class CustomizationDrawer : public engine::Control {
public:
    /// The sliding part's top, from the screen's bottom edge: this far below it closed and
    /// above it open.
    static constexpr float CLOSED_DROP = 150.0f;
    static constexpr float OPEN_RISE = 500.0f;
    static constexpr float MAX_WIDTH = 720.0f;
    static constexpr float EASE_RATE = 24.0f;

    explicit CustomizationDrawer(CosmeticUnlockPopup& name_popup);

    void ready() override;
    void set_open(bool open);
    void update_selection();
    void refresh_unseen_alerts();
    /// 0 the cosmetics, 1 the stickers.
    void select_tab(int tab);

    bool is_open = false;
    float openness = 0.0f;
    CosmeticPtr selected_cosmetic;

    CustomButton* drawer_button = nullptr;
    CustomButton* close_button = nullptr;
    engine::Control* blocker = nullptr;
    engine::Control* panel = nullptr;
    ToggleSelector* tabs = nullptr;
    CustomScrollView* scroll = nullptr;
    std::vector<CustomizationGroup*> groups;
    std::vector<StickerOption*> sticker_options;

    /// The drawer button, the close button and a press on the blocker.
    engine::Signal<> open_requested;
    engine::Signal<> close_requested;
    engine::Signal<std::string> sticker_spawn;

private:
    void process(double delta) override;
    void place(float viewport_width, float viewport_height);
    void build_groups();
    void build_stickers();
    void _on_cosmetic_clicked(const CosmeticPtr& cosmetic);
    void _on_sticker_clicked(const StickerDataPtr& sticker, bool unlocked);

    CosmeticUnlockPopup& name_popup_;
    engine::BoxContainer* cosmetics_list_ = nullptr;
    engine::GridContainer* stickers_grid_ = nullptr;
    engine::BoxContainer* content_ = nullptr;
};

}  // namespace game
