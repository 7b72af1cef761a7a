/*
 * Fills a deck card and draws what lies over its picture area. set_deck stores the deck, then sets
 * the texts, the three sample balls and, on request, the pips; update_unlock_state and
 * show_difficulties_completed refresh those parts later for the same deck. The samples are child
 * nodes moved by process, while the pips and the alert mark are drawn afresh in draw_picture from
 * pips, selected_pip and show_alert.
 */
#include "game/menus/deck_panel.h"

#include <cmath>

#include "engine/i18n/translation_server.h"
#include "game/services/achievement_manager.h"
#include "game/services/ball_database.h"
#include "game/services/save_manager.h"
#include "game/table/table_text.h"
#include "game/ui/display_item_ball.h"

namespace game {

namespace {

constexpr float SAMPLE_RADIUS = 30.0f;
constexpr float PIP_RADIUS = 9.0f;
const engine::Color GOLD = engine::Color::from_rgba8(255, 204, 77);

}  // namespace

DeckPanel::DeckPanel() : MenuCard("DeckPanel", {30, 22, 1.3, 1.6, false}, 120.0f) {
    for (DisplayItemBall*& sample : samples) {
        sample = &add_child<DisplayItemBall>();
        // Whatever DisplayItem::RADIUS is, this scale brings the ball to a radius of 30.
        sample->set_scale(engine::Vec2{1.0f, 1.0f} * (SAMPLE_RADIUS / DisplayItem::RADIUS));
        sample->hide();
    }
}

// A null deck is stored, but the title, samples and pips keep their earlier state. Pips are
// cleared even when crowns are not wanted, so a reused card does not show those of its former
// deck.
void DeckPanel::set_deck(DeckResourcePtr new_deck, bool show_crowns) {
    deck = std::move(new_deck);
    if (!deck) return;
    tint = deck->main_color.lerp(BASE_COLOR, 0.5f);
    set_title(engine::TranslationServer::get().translate(deck->name));
    update_unlock_state(AchievementManager::get().is_resource_unlocked(*deck));
    pips.clear();
    if (show_crowns) show_difficulties_completed();
}

// Needs a deck already set, since it reads the deck's fields unchecked. `locked` is the opposite
// of `unlocked` and is changed together with it here.
void DeckPanel::update_unlock_state(bool is_unlocked) {
    unlocked = is_unlocked;
    locked = !unlocked;
    show_samples();
    engine::TranslationServer& tr = engine::TranslationServer::get();
    if (unlocked) {
        set_description(deck->show_description ? tr.translate(deck->description) : "");
        return;
    }
    std::string requirement = AchievementManager::get().get_unlock_requirement(*deck);
    // The creative deck gets a sentence of its own in place of the general requirement, with the
    // first "[diff]" (6 characters) replaced by the difficulty's name, or by the bare id if the
    // database has no such difficulty.
    if (deck->id == "Z_CREATIVE") {
        requirement = tr.translate("UI_ACHIEVEMENT_WIN_DIFF");
        auto diff = BallDatabase::get().get_difficulty_by_id("diff_6");
        std::string name = diff ? diff->get_formatted_name() : "diff_6";
        if (auto at = requirement.find("[diff]"); at != std::string::npos)
            requirement.replace(at, 6, name);
    }
    set_description(requirement);
}

void DeckPanel::show_difficulties_completed() {
    pips.clear();
    if (!deck || deck->no_crowns) return;
    const AchievementManager& achievements = AchievementManager::get();
    const SaveManager& saves = SaveManager::get();
    for (const DifficultyResourcePtr& diff : BallDatabase::get().difficulties) {
        // Difficulties that cannot be chosen get no pip, so a pip's index counts the choosable
        // ones only. A win with this deck is tested first and outranks the unlocked state.
        if (!diff->can_be_chosen) continue;
        if (saves.is_difficulty_completed_with_deck(diff->id, deck->id))
            pips.push_back(2);
        else
            pips.push_back(achievements.is_resource_unlocked(*diff) ? 1 : 0);
    }
}

void DeckPanel::show_samples() {
    BallDatabase& database = BallDatabase::get();
    for (size_t i = 0; i < samples.size(); ++i) {
        // A deck with fewer than three balls, or an id the database does not know, leaves a null
        // ball, and that sample is hidden.
        BallResourcePtr ball =
            i < deck->balls.size() ? database.get_ball_by_id(deck->balls[i]) : nullptr;
        samples[i]->set_visible(ball != nullptr);
        if (!ball) continue;
        samples[i]->set_data(ball);
        if (!unlocked) samples[i]->set_locked();
    }
}

void DeckPanel::process(double delta) {
    MenuCard::process(delta);
    alert_t_ += delta;
    // The samples follow the picture area as the card is laid out.
    engine::Vec2 center = picture_rect().center() - engine::Vec2{0, 16};
    // Offsets are -78, 0 and 78 for the three samples, which leaves 18 between balls 60 wide.
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i]->set_position(
            center + engine::Vec2{(static_cast<float>(i) - 1.0f) * SAMPLE_RADIUS * 2.6f, 0});
}

void DeckPanel::draw_picture(engine::Renderer& renderer, const engine::Rect2& area) {
    if (!deck) return;
    float pip_y = area.end().y - PIP_RADIUS - 2.0f;
    float step = PIP_RADIUS * 3.0f;
    // Centres the row: pips stand 27 apart, so five of them start 54 left of the middle and end 54
    // right of it.
    float left = area.center().x - step * (static_cast<float>(pips.size()) - 1.0f) * 0.5f;
    for (size_t i = 0; i < pips.size(); ++i) {
        engine::Vec2 at{left + step * static_cast<float>(i), pip_y};
        // The default selected_pip of -1 matches no index, so no pip is ringed.
        if (static_cast<int>(i) == selected_pip)
            renderer.draw_ring(at, PIP_RADIUS + 2.0f, PIP_RADIUS + 5.0f, engine::Color::white());
        if (pips[i] == 2)
            renderer.draw_circle(at, PIP_RADIUS, GOLD);
        else if (pips[i] == 1)
            renderer.draw_ring(at, PIP_RADIUS - 3.0f, PIP_RADIUS, GOLD.with_alpha(0.8f));
        else
            renderer.draw_circle(at, PIP_RADIUS * 0.4f, engine::Color(1, 1, 1, 0.35f));
    }
    if (show_alert) {
        // The new-unlock mark wobbles in the card's top-right corner.
        engine::Vec2 at{get_size().x - MARGIN - 26.0f, MARGIN + 26.0f};
        // The sine is scaled to 0.125 and then by 20 below, so the "!" sways at most 2.5 to either
        // side while its disc stays still.
        float wobble = static_cast<float>(std::sin(alert_t_ * 3.5) * 0.125);
        renderer.draw_circle(at, 16.0f, engine::Color::from_rgba8(230, 70, 70));
        TableText::draw_centered(renderer, "!", at + engine::Vec2{wobble * 20.0f, 0}, 22,
                                 engine::Color::white());
    }
}

}  // namespace game
