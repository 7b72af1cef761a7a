#pragma once
// The gallery: a page for each ball set, then the snacks and the cubes, turned by the arrows, by
// swipes or by the row of section toggles. What the player has not met keeps its locked look, so
// the pages read as a collection to complete; they are built when the scene opens and show what
// was met elsewhere the next time. The exit button and the back request lead to the title.

#include "engine/core/node.h"
#include "engine/ui/control.h"

#include <vector>

namespace game {

class CustomButton;
class CustomToggle;
class ScrollSelector;
class TabManager;
class ToggleSelector;

class GalleryScreen : public engine::Node {
public:
    static constexpr double PAGE_TIME = 0.25;

    GalleryScreen();

    /// Leaves for the title screen.
    void on_back();
    /// The page a section toggle leads to: the first set, the snacks, the cubes.
    int section_page(int section) const;

    TabManager* pages = nullptr;
    ScrollSelector* page_selector = nullptr;
    ToggleSelector* navigation = nullptr;
    CustomButton* left_button = nullptr;
    CustomButton* right_button = nullptr;
    CustomButton* exit_button = nullptr;
    /// The first page of each section: sets, snacks, cubes.
    std::vector<int> section_first_page;

private:
    void enter_tree() override;
    void exit_tree() override;
    void ready() override;
    void process(double delta) override;
    void show_page(int index, int dir);
    void fit_to_window();

    engine::Control* root_ = nullptr;
    engine::Control* column_ = nullptr;
    bool over_navigation_ = false;
};

}  // namespace game
