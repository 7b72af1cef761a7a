/*
 * Shows a settled round's result and leads on from it. Opening copies the round from the interface
 * manager and fills the labels, map, fade and hearts from that copy. The continue button, the
 * close button and a press by name all meet in on_continue, which closes the card before it
 * reports the choice.
 */
#include "game/menus/round_over_menu.h"

#include "engine/i18n/translation_server.h"
#include "game/menus/menu_texts.h"
#include "game/rules/number_format.h"
#include "game/services/audio_manager.h"
#include "game/services/global.h"
#include "game/ui/custom_button.h"
#include "game/ui/hp_info.h"
#include "game/ui/result_fade.h"
#include "game/ui/rounds_map.h"
#include "game/ui/ui_manager.h"

namespace game {

RoundOverMenu::RoundOverMenu() : CustomPopupMenu("RoundOverMenu") {
    result_effect = &main_panel->add_child<ResultFade>();
    // As the first child, the fade lies behind the rest of the panel.
    main_panel->move_child(*result_effect, 0);
    rounds_map = &body->add_child<RoundsMap>();
    score_label = &MenuTexts::label(*body, "Score", 34);
    money_caption = &MenuTexts::label(*body, "MoneyCaption", 20);
    money_caption->set_text(engine::TranslationServer::get().translate("UI_ROUND_EARNINGS"));
    money_label = &MenuTexts::label(*body, "Money", 28);
    lost_panel = &body->add_child<engine::Control>("LostPanel");
    lost_panel->set_custom_minimum_size({0.0f, 80.0f});
    lost_panel->set_mouse_filter(engine::MouseFilter::IGNORE);
    lost_label = &MenuTexts::label(*lost_panel, "LostText", 22);
    lost_label->set_anchors_and_offsets_preset(engine::LayoutPreset::TOP_WIDE);
    hearts = &lost_panel->add_child<HpInfo>();
    // The panel has its width only once the card is laid out, which the first opening precedes.
    lost_panel->resized.connect(this, [this] { place_hearts(); });
    continue_button = &add_button("UI_CONTINUE", Colors::PRESETS::POSITIVE);
    continue_button->pressed.connect(this, [this] { on_continue(); });
}

bool RoundOverMenu::open_menu(double extra_delay) {
    // Copied before the base class opens, so the member is replaced even when opening is refused.
    info = UIManager::get().round_over_to_show;
    if (!CustomPopupMenu::open_menu(extra_delay)) return false;
    const Global& global = Global::get();
    bool creative = global.creative_run();
    bool round_won = info.won;
    std::string score = rules::format_number(info.score, 4, 3);
    // A creative run shows its score alone, without a requirement.
    if (!creative) score += " / " + rules::format_number(info.required_score, 4, 3);
    score_label->set_text("[b]" + score + "[/b]");
    if (creative)
        rounds_map->set_creative();
    else if (global.chosen_difficulty)
        rounds_map->set_round(info.level, *global.chosen_difficulty, true);
    money_label->set_text(MenuTexts::gold(rules::format_number(info.extra_money, 4, 3) + "€"));
    const char* title = creative ? "UI_ROUND_OVER" : round_won ? "UI_ROUND_WON" : "UI_ROUND_LOST";
    set_title(title);
    // This has to follow set_title, as it replaces the plain title with the coloured one.
    title_label->set_text(MenuTexts::result_title(title, round_won || creative));
    result_effect->play(round_won || creative);
    AudioManager::get().play(round_won ? "win" : "lose");
    lost_panel->set_visible(!round_won && !creative);
    if (!round_won && !creative) {
        int hp = info.hp;
        // Two hearts and one heart have a text of their own; any other count leaves an empty
        // string, which skips the translation.
        const char* left = hp == 2 ? "UI_TWO_LIVES_LEFT" : hp == 1 ? "UI_ONE_LIFE_LEFT" : "";
        lost_label->set_text(*left ? engine::TranslationServer::get().translate(left) : "");
        // The hearts are also placed here, since resized reports only a change of size. The larger
        // of max_hp and hp is shown as the maximum, so 4 hearts with a max_hp of 3 show as 4 of 4.
        place_hearts();
        // Out of the run's own hearts: the easier difficulties give more than three.
        hearts->show(hp, std::max(info.max_hp, hp), /*instant=*/true);
    }
    return true;
}

void RoundOverMenu::place_hearts() {
    // Half the panel's width: 400 pixels put the hearts at x = 200.
    hearts->set_position({lost_panel->get_size().x * 0.5f, 56.0f});
}

bool RoundOverMenu::close_menu(bool play_sound) {
    if (!CustomPopupMenu::close_menu(play_sound)) return false;
    // The fade keeps playing if the base class refuses to close.
    result_effect->stop();
    return true;
}

void RoundOverMenu::_on_close_button_pressed() {
    on_continue();
}

bool RoundOverMenu::press(const std::string& button) {
    // False tells the caller that nothing was pressed: the card is closed, the name is another, or
    // it has only just opened or closed.
    if (!is_open || button != "continue" || just_opened_or_closed) return false;
    on_continue();
    return true;
}

void RoundOverMenu::on_continue() {
    // Listeners hear of the choice only after a successful close, so a refused one emits nothing.
    if (!close_menu()) return;
    UIManager::get().button_pressed.emit(PopupKind::ROUND_OVER, "continue");
}

}  // namespace game
