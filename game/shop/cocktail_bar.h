#pragma once
// The shop's cocktail bar: two ingredient slots, a result slot and the bartender. The player lays
// two balls of the build into the ingredient slots and, for one cocktail ticket, mixes them into
// one ball that carries both abilities, then takes it back into the build. While any ball lies in
// the bar the player may neither leave it nor play on, so no ball is left behind in it.
//
// The bar keeps the rules and the state; its screen (CocktailBarPopup) shows them, moves the
// balls in and out and plays the mixing animation, whose end comes back as `_on_mix_finished`.

#include "engine/core/node.h"
#include "engine/core/signal.h"
#include "game/data/ball_item.h"

#include <array>
#include <string>
#include <vector>

namespace game {

class PlayerInfo;
class ShopManager;
struct RunState;

enum class BarState { NO_MIX, CAN_MIX, READY_TO_MIX, MIXING, DONE };

class CocktailBar : public engine::Node {
public:
    /// One place in the bar; a disabled slot is hidden and its ball cannot be touched.
    struct Slot {
        BallItemPtr item;
        bool enabled = false;
    };
    enum SlotIndex { LEFT, CENTER, RIGHT };

    CocktailBar(ShopManager& shop, PlayerInfo& player_info);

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

    // --- the player's moves ------------------------------------------------------------------
    /// Lays a ball into an empty, enabled ingredient slot; false when it may not go there.
    bool put_ingredient(SlotIndex slot, BallItemPtr item);
    /// Takes the ball out of an enabled slot (an ingredient or the finished mix).
    BallItemPtr take_out(SlotIndex slot);
    /// The ball of build slot `index` into the first free ingredient slot; false when none
    /// takes it.
    bool take_from_build(int index);
    /// The ball of a bar slot back into the first free build slot; false when it stays.
    bool return_to_build(SlotIndex slot);
    /// A mix without its animation (the bot's).
    void mix_now();
    /// The mix button; only READY_TO_MIX mixes.
    void _on_mix_pressed();
    /// The mixing animation's end.
    void _on_mix_finished();
    /// The animation has gathered both ingredients: they are used up.
    void empty_ingredients();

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
    void _on_items_changed();

    Slot& get_mixed_slot() { return slots_[CENTER]; }
    void set_count(int value) { shown_count_ = value; }
    void disable_cocktail_bar();
    /// No ball lies in the bar.
    bool is_empty() const;
    /// While loading, the state stays as the loaded slots give it.
    void set_loading_state(bool loading) { in_loading_state_ = loading; }

    // --- what the screen shows -----------------------------------------------------------------
    const std::array<Slot, 3>& get_slots() const { return slots_; }
    BarState get_state() const { return state_; }
    bool is_disabled() const { return disabled_; }
    bool is_mix_button_shown() const { return mix_button_shown_; }
    bool is_cross_shown() const { return cross_shown_; }
    bool are_cups_shown() const { return cups_shown_; }
    /// The bartender's speech, translated; empty while his box is hidden.
    const std::string& get_line() const { return line_; }
    /// The finished mix waits unseen until the animation has gathered its ingredients.
    bool is_result_hidden() const { return result_hidden_; }

    engine::Signal<bool> update_can_leave;
    engine::Signal<> leave;
    /// A mix has begun: the screen plays the animation, then calls `_on_mix_finished`.
    engine::Signal<> mixing_started;
    /// The mixed item, as a mix begins.
    engine::Signal<BallItemPtr> mixed;

private:
    void set_ingredients_enabled(bool enabled);
    void try_mix();

    ShopManager& shop_;
    PlayerInfo& player_info_;
    std::array<Slot, 3> slots_;
    BarState state_ = BarState::NO_MIX;
    int round_ = 0;
    bool has_mixed_ = false;
    bool in_loading_state_ = false;
    bool enter_load_ = false;
    int charges_spent_ = 0;
    bool disabled_ = false;
    int shown_count_ = 0;
    // The looks the state gives; the screen follows them.
    bool mix_button_shown_ = false;
    bool cross_shown_ = false;
    bool cups_shown_ = false;
    std::string line_;
    bool shaking_ = false;
    bool result_hidden_ = false;
};

}  // namespace game
