/*
 * Slides between child controls, with one current page and at most one slide under way. switch_to
 * records the outgoing and incoming pages, process advances the time, and _place sets both
 * positions and opacities from it. When the slide ends, the outgoing page is switched off and both
 * handles are cleared.
 */
#include "game/ui/tab_manager.h"

#include "engine/core/easing.h"

namespace game {

TabManager::TabManager(std::string name) : engine::Control(std::move(name)) {
    set_mouse_filter(engine::MouseFilter::IGNORE);
}

engine::Control* TabManager::page(int idx) const {
    int i = 0;
    // Only controls are counted, so other children do not shift the page numbers.
    for (const auto& child : children())
        if (auto* c = dynamic_cast<engine::Control*>(child.get()); c && i++ == idx) return c;
    return nullptr;
}

int TabManager::page_count() const {
    int count = 0;
    for (const auto& child : children())
        if (dynamic_cast<engine::Control*>(child.get())) ++count;
    return count;
}

void TabManager::_activate(engine::Control& page, bool on) {
    page.set_visible(on);
    page.set_process_mode(on ? engine::ProcessMode::INHERIT : engine::ProcessMode::DISABLED);
}

void TabManager::ready() {
    for (int i = 0; i < page_count(); ++i) _activate(*page(i), i == cur);
}

void TabManager::switch_to(int idx, int dir) {
    if (idx == cur || idx < 0 || idx >= page_count()) return;
    // A slide cut short: its outgoing page is put away at once. This comes before the new page is
    // activated, as it may be that same page.
    if (auto* unfinished = old_.get()) {
        _activate(*unfinished, false);
        unfinished->set_position({0.0f, unfinished->get_position().y});
    }
    old_ = page(cur);
    cur = idx;
    new_ = page(idx);
    dir_ = dir;
    t_ = 0.0;
    _activate(*new_.get(), true);
    // Puts the new page at its starting offset, fully transparent, before process first runs.
    _place(0.0f);
}

void TabManager::_place(float t) {
    // Halfway with dir 1 and dist 120, the old page is at -60 and the new one at 60, each at half
    // opacity.
    const float w =
        static_cast<float>(engine::ease(engine::Transition::SINE, engine::Ease::IN_OUT, t));
    if (auto* old_page = old_.get()) {
        old_page->set_position({-static_cast<float>(dir_) * dist * w, old_page->get_position().y});
        old_page->set_modulate(engine::Color(1, 1, 1, 1.0f - w));
    }
    if (auto* new_page = new_.get()) {
        new_page->set_position(
            {static_cast<float>(dir_) * dist * (1.0f - w), new_page->get_position().y});
        new_page->set_modulate(engine::Color(1, 1, 1, w));
    }
}

void TabManager::process(double delta) {
    if (!new_) return;
    t_ += delta;
    // A time of zero or less ends the slide in the first step.
    const float t = time > 0.0 ? static_cast<float>(std::min(t_ / time, 1.0)) : 1.0f;
    _place(t);
    if (t < 1.0f) return;
    if (auto* old_page = old_.get()) {
        _activate(*old_page, false);
        old_page->set_position({0.0f, old_page->get_position().y});
        old_page->set_modulate(engine::Color::white());
    }
    old_.reset();
    new_.reset();
}

}  // namespace game
