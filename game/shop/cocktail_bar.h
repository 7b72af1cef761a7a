#pragma once
// The shop's cocktail bar, the station left of the counter. The player drags two balls of the
// build into its two ingredient slots and, for one cocktail ticket, mixes them into one ball that
// carries both abilities; the bartender shakes it while the two glide together, and the player
// drags the mixed ball back into the build. While any ball lies in the bar the player may neither
// go back to the counter nor play on, so no ball is left behind in it.

#include "engine/core/signal.h"
#include "engine/render/node_2d.h"
#include "engine/ui/control.h"
#include "game/data/ball_item.h"

#include <array>
#include <string>
#include <vector>

namespace game {

class CustomButton;
class MixingAnimation;
class PlayerInfo;
class ShopBall;
class ShopBoy;
class ShopManager;
class ShopSlot;
struct RunState;
struct ShopLayout;

enum class BarState { NO_MIX, CAN_MIX, READY_TO_MIX, MIXING, DONE };

class CocktailBar : public engine::Node2D {
public:
    enum SlotIndex { LEFT, CENTER, RIGHT };
    /// The cross over the ingredient slots pulses around this scale.
    static constexpr float CROSS_SCALE = 0.5f;

    CocktailBar(ShopManager& shop, PlayerInfo& player_info);

    void draw(engine::Renderer& renderer) override;
    /// Its parts where the layout puts the station, left of the counter.
    void apply_layout(const ShopLayout& layout);

    /// At every shop opening, with the round about to be played.
    void update_cocktails(int what_round);
    /// CAN_MIX while a cocktail ticket is held, else NO_MIX.
    void update_state();
    /// Ignored while loading unless forced; applies the state's looks.
    void set_state(BarState new_state, bool force = false);
    /// The bartender's line as the player comes to the bar.
    void enter();
    bool can_mix() const;
    bool is_mix_illegal() const;

    // --- the bot's moves, which the player makes by dragging ----------------------------------
    /// The ball of build slot `index` into the first free enabled ingredient slot; false when
    /// none takes it.
    bool take_from_build(int index);
    /// The ball of a bar slot into the first free build slot; false when it stays.
    bool return_to_build(SlotIndex slot);
    /// A mix without its animation.
    void mix_now();
    /// Every ball of the bar back into the build: the way out the back request takes. False
    /// while a mix plays or a ball finds no room.
    bool clear_into_build();

    /// The mix button; only READY_TO_MIX mixes.
    void _on_mix_pressed();
    /// The mixing animation's end.
    void _on_mix_finished();
    /// The ingredients have met: they are used up and the mixed ball shows.
    void empty_ingredients();
    void _on_items_changed();

    // --- saving and restoring ----------------------------------------------------------------
    /// The bar's part of the run file (the charges spent, copies of the slots' balls), and back:
    /// a continued run's bar is loaded, and stays in its loading state until the opening is over.
    void write_into(RunState& state) const;
    void restore_from(const RunState& state);
    /// Left, result, right; null for an empty slot.
    std::vector<BallItemPtr> get_slot_state() const;
    void load_bar(const std::vector<BallItemPtr>& slot_state);
    BarState derive_state() const;
    void set_charges_spent(int value);
    /// The charges left that the developer's move to the bar sets; no rule of the bar reads
    /// them and the run file does not keep them.
    void set_charges_left(int value) { charges_left_ = value; }
    int get_charges_left() const { return charges_left_; }
    /// While loading, the state stays as the loaded slots give it.
    void set_loading_state(bool loading) { in_loading_state_ = loading; }

    ShopSlot& get_slot(SlotIndex slot) const { return *slots_[slot]; }
    ShopSlot& get_mixed_slot() const { return *slots_[CENTER]; }
    /// The item in a slot, null when empty.
    BallItemPtr item_in(SlotIndex slot) const;
    engine::Node2D& get_items_container() { return *items_; }
    CustomButton& get_mix_button() const { return *mix_button_; }
    CustomButton& get_move_button() const { return *move_button_right_; }
    ShopBoy& get_shop_boy() const { return *shop_boy_; }
    void set_count(int value) { shown_count_ = value; }
    void disable_cocktail_bar();
    /// No ball lies in the bar.
    bool is_empty() const;
    bool is_mixing() const;

    BarState get_state() const { return state_; }
    bool is_disabled() const { return disabled_; }
    bool is_mix_button_shown() const;
    bool is_cross_shown() const { return cross_shown_; }
    bool are_cups_shown() const { return cups_shown_; }
    /// What the keys and a pad stop at in the bar: its three slots, the mix button and the way
    /// back to the counter.
    std::vector<engine::Control*> focus_places() const;
    /// Where the focus goes as the player comes to the bar: the mixed ball waiting, else the
    /// first ingredient slot while a ticket lets them take a ball, else the way back.
    engine::Control& default_focus() const;
    /// The bartender's speech, translated; empty while his box is hidden.
    const std::string& get_line() const { return line_; }

    engine::Signal<bool> update_can_leave;
    engine::Signal<> leave;
    /// The mixed item, as a mix begins.
    engine::Signal<BallItemPtr> mixed;

private:
    void process(double delta) override;

    void set_ingredients_enabled(bool enabled);
    void set_center_enabled(bool enabled);
    void try_mix();
    void say(std::string line);
    ShopBall& make_ball(BallItemPtr item, ShopSlot& slot);
    ShopSlot* first_free_build_slot() const;

    ShopManager& shop_;
    PlayerInfo& player_info_;
    std::array<ShopSlot*, 3> slots_{};
    engine::Node2D* items_ = nullptr;
    CustomButton* mix_button_ = nullptr;
    CustomButton* move_button_right_ = nullptr;
    ShopBoy* shop_boy_ = nullptr;
    MixingAnimation* mix_animation_ = nullptr;
    BarState state_ = BarState::NO_MIX;
    int round_ = 0;
    bool has_mixed_ = false;
    bool in_loading_state_ = false;
    bool enter_load_ = false;
    int charges_spent_ = 0;
    int charges_left_ = 0;
    bool disabled_ = false;
    int shown_count_ = 0;
    bool cross_shown_ = false;
    bool cups_shown_ = false;
    std::string line_;
    float cross_scale_ = CROSS_SCALE;
};

}  // namespace game
