#pragma once
// The game's services over the real content and a user folder of the test's own, with the
// outside components of the online services scripted: a release build on a system the test
// names, started in a tree whose clock the test steps.

#include <memory>
#include <string>

#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "engine/io/os.h"
#include "game/app/services.h"
#include "tests/game/support/content_folder.h"
#include "tests/game/support/scripted_backend_client.h"
#include "tests/game/support/scripted_platform.h"

namespace game::test {

struct OnlineFixture {
    testing_support::ContentFolder user;
    Services services{BallDatabase::default_data_folder(), user.path};
    engine::SceneTree tree;
    ScriptedBackendClient* backend = nullptr;
    ScriptedStoreBridge* store = nullptr;
    ScriptedPlayGamesClient* play_games = nullptr;
    ScriptedGameCenterClient* game_center = nullptr;
    PlatformManager& platform = *services.platform_manager;
    AnalyticsManager& analytics = *services.analytics_manager;
    std::vector<std::string> log;

    /// `system` as `engine::Os::platform_name` names it; the components are all present.
    explicit OnlineFixture(const std::string& system = "Linux") {
        engine::Os::set_platform_override(system);
        services.global->IS_DEBUG_BUILD = false;
        auto client = std::make_unique<ScriptedBackendClient>();
        backend = client.get();
        services.analytics_manager->set_client(std::move(client));
        PlatformManager::Components parts;
        auto bridge = std::make_unique<ScriptedStoreBridge>();
        store = bridge.get();
        parts.store = std::move(bridge);
        auto phone = std::make_unique<ScriptedPlayGamesClient>();
        play_games = phone.get();
        parts.play_games = std::move(phone);
        auto center = std::make_unique<ScriptedGameCenterClient>();
        game_center = center.get();
        parts.game_center = std::move(center);
        platform.set_components(std::move(parts));
        engine::Log::set_console_sink([this](std::string_view line) { log.emplace_back(line); });
    }
    ~OnlineFixture() {
        engine::Log::set_console_sink(nullptr);
        engine::Os::set_platform_override("");
    }
    void start() { services.start(); }
    bool logged(std::string_view part) const {
        for (const std::string& line : log)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }
};

}  // namespace game::test
