#pragma once
// The customization screen, a scene of its own: the table dressed in the equipped cosmetics on
// the shop's floor, and three tabs the camera glides between (the table with its drawer and
// stickers, the achievements, the statistics), chosen in the navigation row, which hides while
// the drawer is open. The exit button and the back request lead to the title screen; a preview
// never outlives the screen.

#include "engine/core/math.h"
#include "engine/core/node.h"
#include "engine/physics/physics_world.h"

#include <array>
#include <memory>

namespace engine {
class Control;
class Node2D;
}  // namespace engine

namespace game {

class Camera;
class CustomButton;
class CustomizationFloor;
class CustomizationTab;
class Table;
class AchievementsTab;
class StatsTab;
class TabBackdrop;
class ToggleSelector;

class CustomizationScreen : public engine::Node {
public:
    /// Where the camera stands for each tab: the table, the achievements, the statistics.
    static constexpr std::array<engine::Vec2, 3> TAB_POSITIONS = {
        engine::Vec2{0.0f, 0.0f}, engine::Vec2{3000.0f, 0.0f}, engine::Vec2{6000.0f, 0.0f}};

    CustomizationScreen();
    ~CustomizationScreen() override;

    void enter_tree() override;
    void exit_tree() override;
    void ready() override;
    /// Leaves for the title screen.
    void on_back();

    Camera* camera = nullptr;
    Table* table = nullptr;
    CustomizationFloor* floor = nullptr;
    CustomizationTab* customization_tab = nullptr;
    // Placeholders until the achievements and the statistics pages are built.
    /// The second and third tabs: a card in the world where the camera glides, and its list over
    /// it, shown while its tab is the one selected.
    AchievementsTab* achievements_tab = nullptr;
    StatsTab* statistics_tab = nullptr;
    /// The cards the two lists stand on, in the same order.
    std::array<TabBackdrop*, 2> list_cards{};
    engine::Control* nav_row = nullptr;
    ToggleSelector* nav = nullptr;
    CustomButton* exit_button = nullptr;

private:
    void _on_tab_selected(int tab);
    void build_nav(bool vertical);
    void place_nav();
    void process(double delta) override;

    std::unique_ptr<engine::PhysicsWorld> world_;
    engine::Control* ui_root_ = nullptr;
    bool nav_vertical_ = false;
    bool drawer_open_ = false;
};

}  // namespace game
