#pragma once
// A headless game on the virtual clock: the game's services over the real content, a scene tree
// at the desktop physics rate, and a game scene started from a deck of the test's own balls,
// played through scripted input (`input`). Tests give abilities of their own before the game
// starts; the trace shows what the event system delivered, in order.

#include "scripted_input.h"

#include "engine/core/scene_tree.h"
#include "game/app/services.h"
#include "game/events/event_manager.h"
#include "game/run/game_manager.h"
#include "game/run/player_info.h"
#include "game/shop/shop_manager.h"
#include "game/table/ball.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace game::test {

struct GameFixture {
    Services services;
    engine::SceneTree tree;
    ScriptedInput input{tree};
    GameManager* game = nullptr;
    /// What the event system delivered: "EVENT *" for a broadcast taken from the queue, then
    /// "EVENT ID" for each side it ran on (whether or not that id has an ability for it).
    std::vector<std::string> trace;

    /// `user_folder` empty: no save file is read or written.
    explicit GameFixture(const std::filesystem::path& user_folder = {})
        : services(BallDatabase::default_data_folder(), user_folder) {
        // The rules of a release build, whatever this one's type: a debug build opens every
        // unlockable, and the tests pin what a player meets.
        services.global->IS_DEBUG_BUILD = false;
        services.start();
        services.input_manager->set_route(&input.route);
        Global& global = *services.global;
        global.chosen_difficulty = services.ball_database->id_to_difficulty.at("diff_1");
        global.chosen_cue = services.ball_database->get_cue_by_id("basic_cue");
        global.set_seed_text("12345");
    }
    ~GameFixture() {
        // The scene goes while the services it reaches are still there.
        while (tree.root().child_count() > 0) tree.root().remove_child(*tree.root().child(0));
    }

    /// A deck whose build is these ids, slot by slot ("" for an empty slot).
    void use_deck(std::vector<std::string> ids) {
        auto deck = std::make_shared<DeckResource>();
        deck->id = "TEST_DECK";
        deck->ball_set = "1_CLASSIC";
        deck->balls = std::move(ids);
        services.global->chosen_deck = deck;
    }

    /// Builds the game scene with the test's abilities; a new run starts racking at once.
    GameManager& start() {
        auto made = ShopManager::make_game();
        for (const auto& install : installs_) install(made->events);
        made->events.delivered.connect(made.get(), [this](const EventManager::Delivered& d) {
            trace.push_back(std::string(d.event->name) + " " +
                            (d.listener ? std::string(d.id) : "*"));
        });
        game = &tree.root().add_child(std::move(made));
        services.debug_commands->set_game(*game);
        return *game;
    }
    ShopManager& shop() { return ShopManager::of(*game); }
    /// Starts and waits until the build is racked.
    GameManager& start_and_rack() {
        start();
        until([this] { return game->round.balls_spawned; });
        return *game;
    }

    /// Ends the round from the developer console, settles it and goes through the shop into the
    /// next one, racked.
    void next_round(bool win = true) {
        game->debug_round_end(win);
        answer(PopupKind::ROUND_OVER, "continue");
        ASSERT_TRUE(game->round.in_shop);
        ShopManager::of(*game).press_play();
        ASSERT_TRUE(until([this] { return game->round.balls_spawned; }));
    }

    /// Presses a button of a popup as soon as it takes a press (a popup opening or closing in
    /// this frame takes none).
    void answer(PopupKind kind, const std::string& button) {
        ASSERT_TRUE(until([&] { return services.ui_manager->press(kind, button); }));
    }

    void frames(int count) { tree.step_frames(count, 1.0 / 60.0); }
    void seconds(double s) { tree.advance(s, 1.0 / 60.0); }
    /// Steps frames until `done` (at most `limit` seconds).
    template <class F>
    bool until(F done, double limit = 30.0) {
        for (int i = 0; i < static_cast<int>(limit * 60.0); ++i) {
            if (done()) return true;
            frames(1);
        }
        return done();
    }

    /// A test ability: `run` answers `event` for `id`, in place of the game's own table for that
    /// event. Given before `start`, since listeners register as the game places them.
    template <class P>
    void ability(const Event<P>& event, const std::string& id,
                 typename AbilityTable<P>::Handler run = NO_ABILITY) {
        if (game) ADD_FAILURE() << "abilities are given before the game starts";
        _table(event).set(id, std::move(run));
    }
    /// Ids that listen to `event` and do nothing on it.
    template <class P>
    void listen(const Event<P>& event, std::initializer_list<const char*> ids) {
        for (const char* id : ids) ability(event, id);
    }
    /// The trace's lines of these events only.
    std::vector<std::string> trace_of(const std::vector<std::string_view>& events) const {
        std::vector<std::string> out;
        for (const std::string& line : trace)
            for (std::string_view event : events)
                if (line.rfind(std::string(event) + " ", 0) == 0) out.push_back(line);
        return out;
    }

    Ball* ball_with(const std::string& id) {
        for (Ball* ball : game->table_balls.get_active_balls_include_untargetable())
            if (ball->has_id(id)) return ball;
        return nullptr;
    }
    /// A new item of a ball, cube or snack definition; null for an unknown id.
    BallItemPtr item(const std::string& id) {
        auto made = std::make_shared<BallItem>();
        BallResourcePtr definition = services.ball_database->get_ball_by_id(id);
        if (!definition) definition = services.ball_database->get_passive_by_id(id);
        if (!definition) return nullptr;
        made->base_score = definition->base_score;
        made->set_data(definition);
        return made;
    }

private:
    template <class P>
    AbilityTable<P>& _table(const Event<P>& event) {
        std::unique_ptr<AbilityIds>& slot = tables_[event.index];
        if (!slot) {
            auto made = std::make_unique<AbilityTable<P>>();
            installs_.push_back([&event, table = made.get()](EventManager& events) {
                events.set_abilities(event, *table);
            });
            slot = std::move(made);
        }
        return static_cast<AbilityTable<P>&>(*slot);
    }

    std::map<int, std::unique_ptr<AbilityIds>> tables_;
    std::vector<std::function<void(EventManager&)>> installs_;
};

}  // namespace game::test
