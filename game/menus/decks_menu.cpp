/*
 * Lets the player pick a deck, a difficulty, a seed and a cue, and hands the choice to Global when
 * play is pressed. index_deck and index_diff are the shared state: arrows and drags change them,
 * and refresh_play_button then works out the alerts, the creative restrictions, the captions and
 * whether play is allowed. Both index into the sorted lists built by make_cards, whose cards stand
 * in the same order. open_menu makes the cards once, then restores the strips and resets the seed;
 * close_menu records which decks were looked at.
 */
#include "game/menus/decks_menu.h"

#include <algorithm>

#include "engine/i18n/translation_server.h"
#include "engine/ui/box_container.h"
#include "engine/ui/grid_container.h"
#include "engine/ui/gui.h"
#include "engine/ui/panel_container.h"
#include "game/menus/creative_run_state.h"
#include "game/menus/deck_panel.h"
#include "game/menus/difficulty_panel.h"
#include "game/menus/main_menu.h"
#include "game/menus/seed_menu.h"
#include "game/menus/swipe_carousel.h"
#include "game/services/achievement_manager.h"
#include "game/services/audio_manager.h"
#include "game/services/ball_database.h"
#include "game/services/global.h"
#include "game/services/save_manager.h"
#include "game/ui/custom_button.h"
#include "game/ui/custom_checkbox.h"
#include "game/ui/tutorial_hints.h"
#include "game/ui/tutorial_manager.h"
#include "game/ui/ui_manager.h"
#include "game/utils/utils.h"

namespace game {

namespace {

constexpr float STRIP_HEIGHT = 300.0f;
constexpr engine::Vec2 ARROW_SIZE{56.0f, 56.0f};
/// Narrower than this the two strips stand one above the other.
constexpr float SIDE_BY_SIDE_WIDTH = 1100.0f;
const engine::Color DISABLED_TINT{0.7f, 0.7f, 0.7f};
/// The frame round a strip and its arrows, and the room between two frames.
const engine::Color STRIP_FRAME{0.0f, 0.0f, 0.0f, 0.2f};
constexpr float STRIP_FRAME_MARGIN = 10.0f;
constexpr float STRIPS_APART = 40.0f;

// Drops null and unchoosable records and sorts the rest by id, so the order does not depend on the
// database's. Ids compare as text: "diff_10" would come before "diff_2".
template <class Record>
std::vector<std::shared_ptr<const Record>> choosable_sorted(
    const std::vector<std::shared_ptr<const Record>>& all) {
    std::vector<std::shared_ptr<const Record>> out;
    for (const auto& record : all)
        if (record && record->can_be_chosen) out.push_back(record);
    std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a->id < b->id; });
    return out;
}

}  // namespace

DecksMenu::DecksMenu() : CustomPopupMenu("DecksMenu") {
    set_title("UI_NEW_RUN");
    TutorialHints::place(*this, "run_setup");
    strips_ = &body->add_child<engine::GridContainer>(2, "Strips");
    strips_->set_separation(STRIPS_APART, 12.0f);
    // _strip also fills in the two arrow pointers, which must be set before the connections below
    // use them.
    deck_strip = &_strip(*strips_, "Decks", deck_left, deck_right);
    difficulty_strip = &_strip(*strips_, "Difficulties", difficulty_left, difficulty_right);
    seed_menu = &body->add_child<SeedMenu>();

    cue_button = &add_button("UI_CUES", Colors::PRESETS::PURPLE);
    play_button = &add_button("UI_PLAY", Colors::PRESETS::POSITIVE);
    deck_left->pressed.connect(this, [this] { move_deck(-1); });
    deck_right->pressed.connect(this, [this] { move_deck(1); });
    difficulty_left->pressed.connect(this, [this] { move_difficulty(-1); });
    difficulty_right->pressed.connect(this, [this] { move_difficulty(1); });
    // After a drag the strip already stands on its new card, so the index is read from it;
    // move_deck goes the other way and tells the strip. The crowns depend on the deck, so they are
    // updated here but not after a difficulty drag.
    deck_strip->drag_ended.connect(this, [this](bool changed) {
        index_deck = deck_strip->index();
        if (changed) AudioManager::get().play("slide");
        update_arrows();
        refresh_play_button();
        update_difficulties_completedness();
    });
    difficulty_strip->drag_ended.connect(this, [this](bool changed) {
        index_diff = difficulty_strip->index();
        if (changed) AudioManager::get().play("slide");
        update_arrows();
        refresh_play_button();
    });
    seed_menu->seed_updated.connect(this, [this] { refresh_play_button(); });
    cue_button->pressed.connect(this, [] { UIManager::get().open_modifiers(); });

    play_button->pressed.connect(this, [this] { on_play(); });
}

// Must run only once: a second run would append every card again and connect to the cue chooser
// twice. Deck cards are filled here, while difficulty cards stay empty until refresh_play_button
// gives them their difficulty and lock state.
void DecksMenu::make_cards() {
    const BallDatabase& database = BallDatabase::get();
    decks = choosable_sorted(database.decks);
    difficulties = choosable_sorted(database.difficulties);
    for (const DeckResourcePtr& deck : decks) {
        DeckPanel& card = deck_strip->add_card<DeckPanel>();
        card.set_deck(deck);
        deck_cards.push_back(&card);
    }
    for (size_t i = 0; i < difficulties.size(); ++i)
        difficulty_cards.push_back(&difficulty_strip->add_card<DifficultyPanel>());
    // The chooser is made once the registry stands, not while it builds this popup.
    UIManager::get().popup(PopupKind::MODIFIERS).closed.connect(this, [this] {
        show_equipped_cue();
    });
    cards_made_ = true;
}

// Builds frame, row, left arrow, strip and right arrow, in that order because the row lays out its
// children as they are added. The arrows come back through the reference parameters.
SwipeCarousel& DecksMenu::_strip(engine::Control& parent, const char* name, CustomButton*& left,
                                 CustomButton*& right) {
    // Each strip on a frame of its own, with its arrows: side by side, the two inner arrows
    // would otherwise read as one pair.
    auto& frame = parent.add_child<engine::PanelContainer>(std::string(name) + "Frame");
    engine::StyleBox look;
    look.bg_color = STRIP_FRAME;
    look.corner_radii = 22.0f;
    look.set_content_margins(STRIP_FRAME_MARGIN);
    frame.set_style(look);
    frame.set_mouse_filter(engine::MouseFilter::IGNORE);
    auto& row = frame.add_child<engine::BoxContainer>(false, name);
    row.set_separation(8.0f);
    row.set_alignment(engine::BoxContainer::Alignment::CENTER);
    left = &row.add_child<CustomButton>("<", Colors::PRESETS::SETTINGS, "Left");
    left->set_custom_minimum_size(ARROW_SIZE);
    left->set_v_size_flags(engine::SizeFlags::SHRINK_CENTER);
    auto& strip = row.add_child<SwipeCarousel>();
    strip.set_custom_minimum_size({SwipeCarousel::ITEM_WIDTH, STRIP_HEIGHT});
    right = &row.add_child<CustomButton>(">", Colors::PRESETS::SETTINGS, "Right");
    right->set_custom_minimum_size(ARROW_SIZE);
    right->set_v_size_flags(engine::SizeFlags::SHRINK_CENTER);
    return strip;
}

bool DecksMenu::open_menu(double extra_delay) {
    engine::Gui* gui = engine::Gui::of(tree());
    float width = gui ? gui->get_viewport_size().x : 1280.0f;
    // The column count is chosen at each opening: a width of 1280 gives two columns, 1000 gives
    // one. Without a Gui the assumed 1280 puts the strips side by side.
    strips_->set_columns(width >= SIDE_BY_SIDE_WIDTH ? 2 : 1);
    if (!cards_made_) make_cards();
    extra_anim_offset = 0.0f;
    // When the base does not open, the indices, the seen decks and the seed are left untouched.
    if (!CustomPopupMenu::open_menu(extra_delay)) return false;
    // Skips forward past difficulties already won with the shown deck: with the first two of five
    // won, index 0 becomes 2. The bound stops it on the last one even if that is won too, and it
    // never moves back from the index of the last visit.
    while (index_diff + 1 < static_cast<int>(difficulties.size()) &&
           is_difficulty_completed(index_diff))
        ++index_diff;
    deck_strip->set_index(index_deck, true);
    difficulty_strip->set_index(index_diff, true);
    update_difficulties_completedness();
    update_arrows();
    // Cleared before refresh_play_button, which puts the shown deck in again. The seed is reset
    // before it too, so that the play caption and can_play read the fresh state.
    decks_seen.clear();
    seed_menu->reset();
    refresh_play_button();
    TutorialManager::get().check_specific("modifiers-1", {}, nullptr, /*skip_checks=*/true);
    return true;
}

bool DecksMenu::close_menu(bool play_sound) {
    // Seen decks are reported only once the popup really closes; until then decks_seen alone hides
    // their marks.
    if (!CustomPopupMenu::close_menu(play_sound)) return false;
    for (const std::string& id : decks_seen) AchievementManager::get().mark_unlock_seen(id);
    return true;
}

void DecksMenu::_on_close_button_pressed() {
    close_menu();
    if (MainMenu* menu = Global::get().main_menu().get()) menu->menu_close();
}

engine::Control* DecksMenu::default_focus() const {
    // A disabled play button cannot take the focus usefully, so the base class chooses instead.
    return play_button->disabled() ? CustomPopupMenu::default_focus() : play_button;
}

bool DecksMenu::press(const std::string& button) {
    if (!is_open) return false;
    // Only "play" and "cues" are known here; another name yields null and returns false. Since the
    // signal is emitted directly below, the disabled state has to be checked first.
    CustomButton* target = button == "play" ? play_button : button == "cues" ? cue_button : nullptr;
    if (!target || target->disabled()) return false;
    target->pressed.emit();
    return true;
}

bool DecksMenu::is_difficulty_unlocked(int index) const {
    // The range test comes first, so an empty list or a bad index gives false instead of reading
    // past the end.
    return index >= 0 && index < static_cast<int>(difficulties.size()) &&
           AchievementManager::get().is_resource_unlocked(*difficulties[index]);
}

bool DecksMenu::is_difficulty_completed(int index) const {
    // The deck list is checked as well, because the answer belongs to the pair of difficulty and
    // shown deck.
    if (index < 0 || index >= static_cast<int>(difficulties.size()) || decks.empty()) return false;
    return SaveManager::get().is_difficulty_completed_with_deck(difficulties[index]->id,
                                                                decks[index_deck]->id);
}

bool DecksMenu::can_play() const {
    // An empty difficulty list is caught here too, as is_difficulty_unlocked refuses index 0 then.
    if (decks.empty() || !is_difficulty_unlocked(index_diff)) return false;
    if (!AchievementManager::get().is_resource_unlocked(*decks[index_deck])) return false;
    return !seed_menu->is_on() || !seed_menu->text().empty();
}

void DecksMenu::move_deck(int step) {
    // The inner max keeps the upper bound at 0 for an empty list, since std::clamp needs its upper
    // bound not below the lower. On the last of five decks, 4 + 1 is clamped back to 4 and the
    // step ends without a sound.
    int next = std::clamp(index_deck + step, 0, std::max(static_cast<int>(decks.size()) - 1, 0));
    if (next == index_deck) return;
    index_deck = next;
    deck_strip->set_index(index_deck);
    update_arrows();
    AudioManager::get().play("slide");
    refresh_play_button();
    update_difficulties_completedness();
}

void DecksMenu::move_difficulty(int step) {
    // With the creative deck shown the difficulty must not turn, whoever calls this.
    if (difficulty_disabled) return;
    int last = std::max(static_cast<int>(difficulties.size()) - 1, 0);
    int next = std::clamp(index_diff + step, 0, last);
    if (next == index_diff) return;
    index_diff = next;
    difficulty_strip->set_index(index_diff);
    update_arrows();
    AudioManager::get().play("slide");
    refresh_play_button();
}

void DecksMenu::update_arrows() {
    deck_left->set_disabled(index_deck <= 0);
    // Written as index + 1 against the size, so an empty list disables the arrow as well.
    deck_right->set_disabled(index_deck + 1 >= static_cast<int>(decks.size()));
    difficulty_left->set_disabled(index_diff <= 0);
    difficulty_right->set_disabled(index_diff + 1 >= static_cast<int>(difficulties.size()));
}

// Run after each change of deck: a difficulty's crown tells whether it was won with the deck now
// shown. Each deck card's lock state and pips are read again too, so progress made since the last
// opening appears.
void DecksMenu::update_difficulties_completedness() {
    for (DeckPanel* card : deck_cards) {
        card->update_unlock_state(AchievementManager::get().is_resource_unlocked(*card->deck));
        card->update_completeness();
    }
    for (size_t i = 0; i < difficulty_cards.size(); ++i)
        difficulty_cards[i]->update_completedness(is_difficulty_completed(static_cast<int>(i)));
}

void DecksMenu::refresh_play_button() {
    if (decks.empty()) return;
    const AchievementManager& achievements = AchievementManager::get();
    // The shown deck counts as seen before the marks are worked out, so its own mark goes out at
    // once, and the arrows stop pointing to it.
    decks_seen.insert(decks[index_deck]->id);
    for (size_t i = 0; i < deck_cards.size(); ++i) {
        DeckPanel& card = *deck_cards[i];
        card.set_diff_selected(static_cast<int>(i) == index_deck ? index_diff : -1);
        const DeckResource& deck = *card.deck;
        // No card wears the mark until the achievement manager is inited. After that it takes an
        // unlocked deck, not recorded as seen and not shown since this opening.
        card.show_alert = achievements.inited && achievements.is_resource_unlocked(deck) &&
                          !achievements.is_unlock_seen(deck) && !decks_seen.count(deck.id);
    }
    auto any_alert = [&](size_t from, size_t to) {
        for (size_t i = from; i < to; ++i)
            if (deck_cards[i]->show_alert) return true;
        return false;
    };
    // Each arrow wears an alert when a marked deck lies on its side. The ranges leave out their
    // end: with deck 2 of five shown, left looks at 0 and 1, right at 3 and 4.
    deck_left->set_alert(any_alert(0, static_cast<size_t>(index_deck)));
    deck_right->set_alert(any_alert(static_cast<size_t>(index_deck) + 1, deck_cards.size()));
    // The creative run plays a difficulty of its own, and no seed.
    difficulty_disabled = decks[index_deck]->id == CREATIVE_DECK;
    difficulty_strip->set_disabled(difficulty_disabled);
    // The strip's parent is the row from _strip, so the tint takes in the arrows along with the
    // cards.
    if (engine::Control* area = difficulty_strip->get_parent_control())
        area->set_modulate(difficulty_disabled ? DISABLED_TINT : engine::Color::white());
    // The seed is switched off before its state is read for the caption and by can_play; otherwise
    // a switched-on but empty seed would block the creative run.
    if (difficulty_disabled && seed_menu->is_on()) seed_menu->toggle->set_pressed(false);
    seed_menu->set_disabled(difficulty_disabled);
    play_button->set_text(seed_menu->is_on() ? "UI_PLAY_SEEDED" : "UI_PLAY");
    show_equipped_cue();
    play_button->set_disabled(!can_play());
    play_button->set_color_preset(Colors::PRESETS::POSITIVE);
    // Cards and difficulties are paired by index, which holds because make_cards adds one card per
    // difficulty in list order.
    for (size_t i = 0; i < difficulty_cards.size(); ++i)
        difficulty_cards[i]->set_difficulty(difficulties[i],
                                            is_difficulty_unlocked(static_cast<int>(i)));
}

void DecksMenu::show_equipped_cue() {
    // The run is played with the profile's cue, so the way to the chooser names it.
    const BallDatabase& database = BallDatabase::get();
    CueResourcePtr cue = database.get_cue_or_basic(SaveManager::get().save.equipped_cue_id);
    std::string caption = engine::TranslationServer::get().translate("UI_CUE_EQUIPPED");
    // A null cue puts an empty name in place of "[cue]".
    Utils::replace_all(caption, "[cue]", cue ? cue->get_formatted_name() : "");
    cue_button->set_text(caption);
}

void DecksMenu::on_play() {
    // Checked again because the handler runs on the signal, which can be emitted without the
    // button being clicked.
    if (!can_play()) return;
    Global& global = Global::get();
    SaveManager& saves = SaveManager::get();
    global.chosen_deck = decks[index_deck];
    global.chosen_difficulty = difficulties[index_diff];
    global.chosen_cue = BallDatabase::get().get_cue_by_id(saves.save.equipped_cue_id);
    // Cleared first, so the flag of an earlier creative run does not carry over; the branch below
    // sets it again when it applies.
    global.set_creative(false);
    // The creative run replaces the shown difficulty with the one at a fixed index of the sorted
    // list. If the list is too short for that index, the shown difficulty stays and the run is not
    // creative.
    if (difficulty_disabled && static_cast<int>(difficulties.size()) > CREATIVE_DIFFICULTY_INDEX) {
        global.chosen_difficulty = difficulties[CREATIVE_DIFFICULTY_INDEX];
        global.set_creative(true);
        global.chosen_run_state = make_creative_run_state(global.chosen_difficulty->id);
    }
    if (seed_menu->is_on()) {
        global.set_seeded(true);
        global.set_seed_text(seed_menu->text());
    } else {
        global.set_seeded(false);
        // An unseeded run still gets a seed, a random one, so text typed for an earlier run is not
        // the source.
        global.generate_random_seed();
    }
    // Comes last, so all the choices are in Global before the title screen starts the run.
    if (MainMenu* menu = Global::get().main_menu().get()) menu->go_play();
}

}  // namespace game
