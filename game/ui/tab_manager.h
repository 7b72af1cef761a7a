#pragma once
// Pages that slide: each child control is a page; `switch_to` brings another in from the side
// `dir` points to (+1 from the right) while the current one slides out the other way, both
// fading, over `time` seconds. Only the current page shows and takes input.
//     auto& pages = panel.add_child<TabManager>();
//     pages.add_child<GamePage>(); pages.add_child<SoundPage>();
//     next.pressed.connect(this, [&pages] { pages.switch_to(pages.cur + 1, 1); });

#include "engine/ui/control.h"

namespace game {

class TabManager : public engine::Control {
public:
    explicit TabManager(std::string name = "TabManager");

    void switch_to(int idx, int dir);
    engine::Control* page(int idx) const;
    int page_count() const;

    void ready() override;

    double time = 0.1;
    float dist = 120.0f;
    int cur = 0;

private:
    void process(double delta) override;

    static void _activate(engine::Control& page, bool on);
    void _place(float t);

    engine::Handle<engine::Control> old_;
    engine::Handle<engine::Control> new_;
    int dir_ = 1;
    double t_ = 0.0;
};

}  // namespace game
