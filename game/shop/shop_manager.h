#pragma once
// The visit between rounds, the root of the shop, which lives as long as the run's game scene.
// Each visit grants the round's tickets after a win, restores the part of a saved run that
// belongs to the shop, stocks the ball counter, fills the build board, raises the shop events,
// saves the run at every one of them, and starts the next round when the player presses play.
// The player trades by dragging balls between the counter, the board and the sell zone with a
// mouse, a finger or a pad (the pad's focus walks the slots and the buttons); the cocktail bar
// stands left of the counter and the tapas bar right of it.
//
// The class is split by concern: the visit (shop_manager.cpp), the counter's stock and rerolls
// (shop_manager_stock.cpp) and the trading (shop_manager_trade.cpp).

#include "engine/core/math.h"
#include "engine/core/signal.h"
#include "engine/render/node_2d.h"
#include "engine/ui/control.h"
#include "game/data/ball_item.h"
#include "game/data/run_state.h"
#include "game/run/run_shop.h"
#include "game/shop/shop_layout.h"
#include "game/table/floor_surface.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game {

class BuildBoard;
class CocktailBar;
class CustomButton;
class EventListener;
class GameManager;
class PassiveSlot;
class SellZone;
class ShopBall;
class ShopFocus;
class ShopItem;
class ShopPassive;
class ShopSlot;
class ShopView;
class TapasBar;
class TicketPopup;

class ShopManager : public engine::Node2D, public RunShop, public FloorSurface {
public:
    enum class ShopState { Balls, Cocktail, Tapas };

    static constexpr double OPENING_TIME = 0.5;
    static constexpr double SLIDE_TIME = 0.5;
    static constexpr double SUPPRESS_TIME = 0.5;
    /// The board's snack counter flashes this long after the view starts for the tapas bar.
    static constexpr double PING_SNACKS_DELAY = 0.4;
    /// The least distance of the shop from the table; a wide window sets it farther.
    static constexpr engine::Vec2 SHOP_POSITION{1100.0f, 0.0f};
    static constexpr int COUNTER_SLOTS = 3;
    /// The share of the remaining way the stations slide each frame.
    static constexpr float VIEW_SLIDE_SHARE = 0.2f;
    /// A ticket's fly-in starts this far above the board's round line.
    static constexpr float TICKET_RISE = 100.0f;

    explicit ShopManager(GameManager& game);
    ~ShopManager() override;

    /// The game scene: a round driver with a shop of this kind, added among its parts.
    static std::unique_ptr<GameManager> make_game();
    /// The shop of a game made by `make_game`, for what asks more of it than the run does.
    static ShopManager& of(GameManager& game);
    static const ShopManager& of(const GameManager& game);

    void enter_tree() override;
    void exit_tree() override;
    void ready() override;
    /// The floor cosmetic the table's customization hands on.
    void set_floor(const SurfaceLook& look) override;

    // --- the visit -------------------------------------------------------------------------------
    /// Opens the visit before playing `level`; after a won round the round's tickets come.
    void open_shop(int level, bool from_win) override;
    void close_shop() override;
    engine::Vec2 get_camera_target() const override;
    int count_gaia() const { return shop_gaia_count_; }
    /// Into the first free slot of the build (triangle first, reserve last), or the snack slots;
    /// nothing kept when none is free. Whether a slot took the item.
    /// The creative picker over the shop, on the snacks (the tapas bar's button) or the balls.
    void open_creative_picker(bool passives);
    bool obtain_ball_to_inventory(BallItemPtr item) override;
    bool obtain_passive_to_inventory(BallItemPtr item) override;
    const std::vector<std::string>& get_sets_offered() const override { return sets_offered_; }
    /// The counter draws from these sets from the next stocking on.
    void set_sets_offered(std::vector<std::string> sets) { sets_offered_ = std::move(sets); }
    std::vector<EventListener*> get_board_listeners() const override;
    bool twirl(EventListener& listener) override;
    /// Into snack slot `slot`: onto the board during a visit, else into the player's slots.
    void set_passive(int slot, BallItemPtr item);
    /// The build board's balls in slot order, empty slots skipped; the one in slot 0.
    std::vector<ShopBall*> get_all() const;
    ShopBall* get_front() const;
    const std::vector<ShopSlot*>& get_inventory_slots() const;
    /// The counter's items in slot order, null for an empty slot.
    std::vector<BallItemPtr> get_shop_ball_items() const;
    /// The shop's part of the run file (the sets, the rerolls, the counter), and back.
    void write_into(RunState& state) const;
    void restore_from(const RunState& state) override;
    /// The run as its parts write it: the round driver, the player, the shop and its bars.
    RunState get_run_state() const override;
    /// Writes the board back into the player's build and saves the run.
    void save_run_state() override;
    void on_item_bought() { save_run_state(); }
    void on_item_sold() { save_run_state(); }
    void on_item_upgraded() { save_run_state(); }
    /// The board's balls and snacks into the player's build and snack slots.
    void update_player_build();
    /// A ball or a snack came to or left a board slot: the player's build follows at once, so the
    /// bars, which work on the build, always see the board.
    void board_changed();
    /// A cocktail ticket and a snack ticket more.
    void debug_get_tickets();
    /// The cocktail bar as a developer tests it: its round the tenth, its charges left ten, and
    /// the view slid to it.
    void debug_move_bar();
    /// The play button: every wisp delivers its cargo, then the next round starts.
    void press_play();
    /// Slides the view to a station; at a bar, its screen opens once the slide is over.
    void set_state(ShopState new_state);
    bool moving() const { return moving_time_ > 0.0; }
    int64_t player_money() const;
    GameManager& game() { return game_; }
    /// The hover card shows `ball` afresh when it is the ball it describes.
    void refresh_card(ShopBall& ball);

    // --- the counter's stock (shop_manager_stock.cpp) ----------------------------------------
    void stock_shop();
    void update_sets_offered(int round);
    void reroll_sets_offered();
    bool has_extra_sets() const;
    bool has_not_revealed_extra_sets() const { return sets_offered_.size() < 3; }
    void maybe_mixed(BallItem& item);
    int maybe_upgraded(const BallItem& item);
    int64_t reroll_cost_function(int n) const;
    /// The reroll button: pays and restocks; false when the money does not cover it.
    bool reroll();
    void update_reroll_button();

    // --- trading (shop_manager_trade.cpp) ------------------------------------------------------
    void select_ball(ShopBall& ball);
    void unselect_ball(ShopBall& ball);
    void hover_slot(ShopSlot& slot);
    void unhover_slot(ShopSlot& slot);
    ShopSlot* get_hovered_slot() const;
    void select_passive(ShopPassive& passive);
    void unselect_passive(ShopPassive& passive);
    void hover_passive_slot(PassiveSlot& slot);
    void unhover_passive_slot(PassiveSlot& slot);
    PassiveSlot* get_hovered_passive_slot() const;
    bool try_grab(ShopItem& item);
    bool is_grabbed(const ShopItem& item) const;
    void drop();
    bool is_hovering_sell_area() const;
    /// Pays the item's sell price.
    bool try_sell(ShopItem& item);
    /// After a ball or snack of the player's was paid and let go: "SELL-ANOTHER" to the others,
    /// "SELL-SELF" to it, then the sale is reported and the run saved.
    void finish_sale(EventListener& sold, const BallItemPtr& item);
    void buy_ball(ShopBall& ball, ShopSlot* from, ShopSlot* to, ShopBall* merged_into);
    void report_upgrade(ShopBall& merged_into);
    /// Buys an offer into the first empty slot of the build (triangle first); with the build
    /// full, or short of money, nothing changes and false says so.
    bool buy_offer(ShopBall& offer);
    /// The container a ball in that slot belongs under.
    engine::Node2D& get_items_container_for_slot(const ShopSlot& slot);
    /// The pointer in world units: the mouse or finger, or the focused place while a pad is used.
    engine::Vec2 pointer_position() const { return pointer_; }
    bool pointer_pressed() const { return pressed_; }
    bool pointer_released() const { return released_; }
    /// Not over a popup, not sliding: the pointer may select.
    bool can_select() const;
    /// Where the speech of the station in view stands while it shows, in world units: the
    /// bartender's at his bar, else the shopkeeper's.
    std::optional<engine::Rect2> speech_rect() const;

    int get_visits() const { return visits_; }
    int64_t get_roll_cost() const { return roll_cost_; }
    int get_times_rerolled() const { return times_rerolled_; }
    /// What is left of the opening pause, in seconds.
    double get_introt() const { return introt_; }
    bool is_animating_ticket() const { return is_animating_ticket_; }
    const std::vector<std::string>& get_ticket_queue() const { return ticket_queue_; }

    // --- the bars
    // ---------------------------------------------------------------------------------
    /// A snack taken from the tapas bar: under the board's items, one snack ticket spent and
    /// counted, `passive_bought` raised and the run saved.
    void buy_passive(ShopPassive& passive);
    /// One cocktail ticket spent on a mix (none in a creative run).
    void use_cocktail_ticket();
    void on_cocktail_made() { save_run_state(); }
    /// The back request at a bar: the way back to the counter, with the bar's balls back in the
    /// build. False at the counter, where the request means something else.
    bool take_back();

    // --- what the screens and the tests read -------------------------------------------------
    ShopState get_state() const { return state_; }
    bool is_open() const { return is_open_; }
    const std::vector<ShopSlot*>& get_shop_slots() const { return shop_slots_; }
    ShopBall* get_selected_ball() const;
    ShopBall* get_grabbed_ball() const;
    ShopPassive* get_selected_passive() const;
    ShopPassive* get_grabbed_passive() const;
    const ShopLayout& get_layout() const { return layout_; }
    ShopView& get_view() const { return *view_; }
    BuildBoard& get_board() const { return *board_; }
    SellZone& get_sell_zone() const { return *sell_zone_; }
    CustomButton& get_reroll_button() const { return *reroll_button_; }
    CustomButton& get_play_button() const { return *play_button_; }
    CustomButton& get_cocktail_door() const { return *cocktail_door_; }
    CustomButton& get_tapas_door() const { return *tapas_door_; }
    CustomButton& get_cubes_button() const { return *cubes_button_; }
    CustomButton& get_creative_button() const { return *creative_button_; }
    TicketPopup& get_ticket_popup() const { return *ticketpopup_; }

private:
    /// Built first: the bars stand among its stations.
    ShopView* view_ = nullptr;

public:
    CocktailBar& cocktail_bar;
    TapasBar& tapas_bar;

    /// A ball bought (from the counter, into the build or merged), sold, and a paid reroll.
    engine::Signal<BallItemPtr> item_bought;
    engine::Signal<BallItemPtr> item_sold;
    engine::Signal<> rerolled;
    /// A snack taken from the tapas bar (its ticket spent), picked up, and let go.
    engine::Signal<ShopPassive&> passive_bought;
    engine::Signal<ShopPassive&> passive_grabbed;
    engine::Signal<ShopPassive&> passive_dropped;

private:
    void process(double delta) override;

    void build_scene();
    /// Hides the shop and stops its frame callbacks until the next visit opens it.
    void stand_still();
    /// The bars at the opening, taking their part of a continued run first.
    void open_bars(int level, const RunState* saved);
    void _apply_layout();
    /// How far the view slides from the counter to show `station` in the current layout.
    float station_slide(ShopState station) const;
    void fill_build_board();
    /// The bars change the build itself: the board is filled from it again when it differs.
    void follow_build();
    void read_pointer();
    /// Only the station in view is walked by the keys and a pad: the others stand out of sight.
    /// A focus left on a station slid away goes to the new one's first place, or back on the
    /// counter to the door of the bar just left.
    void reach_station(ShopState from);
    std::vector<engine::Control*> focus_places(ShopState station) const;
    engine::Control& default_focus(ShopState from) const;
    /// The keys never lose their place: when a popup closed over the shop they go back to what
    /// they stood on, and when that has gone (the mix button as its mix starts) to the station's
    /// first place.
    void keep_focus();
    void on_bar_left();
    /// The shopkeeper's greeting once the opening pause is over.
    void greet();
    ShopBall& _make_ball(BallItemPtr item, ShopSlot& slot);
    void make_passive(BallItemPtr item, PassiveSlot& slot);
    /// The ticket is the player's at once; its count shows once its fly-in is over.
    void grant_ticket(const std::string& kind);
    void process_ticket_queue();
    void on_ticket_done();
    /// The blocker keeps the pointer off the shop while a ticket flies; the buttons also refuse
    /// a pad's or the keyboard's press, which reach them through the focus.
    bool ticket_flying() const;
    /// The voucher counts show the tickets held, but for those still waiting for their fly-in.
    void show_ticket_counts();
    /// Outside dailies the cubes button shows once the player holds a cube, and the run's icons
    /// move up out of its way.
    void show_cubes_button();
    /// The money on the board's wallet, the reroll button's state and the price tags.
    void show_money();
    bool _creative() const;

    GameManager& game_;
    ShopState state_ = ShopState::Balls;
    bool is_open_ = false;
    std::vector<ShopSlot*> shop_slots_;
    engine::Handle<ShopBall> selected_ball_;
    engine::Handle<ShopBall> grabbed_ball_;
    engine::Handle<ShopPassive> selected_passive_;
    engine::Handle<ShopPassive> grabbed_passive_;
    std::vector<std::string> sets_offered_;
    ShopLayout layout_;
    BuildBoard* board_ = nullptr;
    SellZone* sell_zone_ = nullptr;
    CustomButton* reroll_button_ = nullptr;
    CustomButton* play_button_ = nullptr;
    CustomButton* tapas_door_ = nullptr;
    CustomButton* cubes_button_ = nullptr;
    /// Shown only in a creative run, where the counter's other offers stand empty.
    CustomButton* creative_button_ = nullptr;
    TicketPopup* ticketpopup_ = nullptr;
    int times_rerolled_ = 0;
    int64_t roll_cost_ = 1;
    double introt_ = 0.0;
    /// Where the snack tickets are counted, for the hints that point there.
    engine::Node2D* snack_count_marker_ = nullptr;
    int visits_ = 0;
    /// Tickets granted and waiting for their fly-in, "snack" or "cocktail", in order.
    std::vector<std::string> ticket_queue_;
    bool is_animating_ticket_ = false;
    bool loading_save_ = false;
    engine::Handle<ShopSlot> hovered_slot_;
    engine::Handle<PassiveSlot> hovered_passive_slot_;
    int times_rerolled_total_ = 0;
    std::vector<std::string> seasonal_sets_offered_;
    std::vector<BallItemPtr> shop_balls_to_load_;
    std::string new_set_offered_;
    float target_camera_x_ = 0.0f;
    /// The shop's control the keys last stood on.
    engine::Handle<engine::Control> kept_focus_;
    int shop_gaia_count_ = 0;
    double moving_time_ = 0.0;
    CustomButton* cocktail_door_ = nullptr;
    /// The counter's offers and the bars: the part that slides between stations.
    engine::Node2D* stations_ = nullptr;
    engine::Node2D* counter_items_ = nullptr;
    engine::Vec2 pointer_;
    bool pressed_ = false;
    bool released_ = false;
    engine::Vec2 laid_out_for_;
    bool filling_board_ = false;
    /// The next fly-in starts a frame after it was taken up.
    bool ticket_starts_next_frame_ = false;
};

}  // namespace game
