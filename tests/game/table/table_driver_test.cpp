// The current table driver as game scenes replace each other: playing again makes the new game
// scene before the old one is freed.

#include <gtest/gtest.h>

#include <memory>

#include "game/run/game_manager.h"
#include "game/services/services.h"
#include "game/shop/shop_manager.h"

namespace game {
namespace {

TEST(TableDriver, TheOldSceneGoingAfterTheNewOneLeavesNoDriverBehind) {
    Services services;
    services.start();
    auto old_scene = ShopManager::make_game();
    auto new_scene = ShopManager::make_game();
    EXPECT_EQ(TableDriver::current(), new_scene.get());
    old_scene.reset();
    EXPECT_EQ(TableDriver::current(), new_scene.get());
    new_scene.reset();
    EXPECT_EQ(TableDriver::current(), nullptr);
}

}  // namespace
}  // namespace game
