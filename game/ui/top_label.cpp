/*
 * Composes the build label from the build flags and the game version, and writes it again on
 * entering the tree and on each locale change.
 */
#include "game/ui/top_label.h"

#include "engine/i18n/translation_server.h"
#include "game/data/game_info.h"
#include "game/services/global.h"

namespace game {

namespace {

std::string rainbow(const std::string& text) {
    std::string markup = TopLabel::RAINBOW;
    // Replaces the marker itself rather than formatting, so a percent sign in `text` stays
    // literal. `RAINBOW` must keep its "%s": without it `replace` throws.
    return markup.replace(markup.find("%s"), 2, text);
}

}  // namespace

TopLabel::TopLabel() : engine::RichTextLabel("", "TopLabel") {}

void TopLabel::enter_tree() {
    update_text();
    engine::TranslationServer::get().locale_changed.connect(
        this, [this](const std::string&) { update_text(); });
}

void TopLabel::update_text() {
    set_text(text_for(Global::get()));
}

std::string TopLabel::text_for(const Global& global) {
    const engine::TranslationServer& tr = engine::TranslationServer::get();
    // The first flag set wins, so a playtest build that is also internal reads as playtest.
    std::string kind;
    if (global.IS_PLAYTEST_BUILD)
        kind = rainbow(tr.translate("UI_PLAYTEST"));
    else if (global.IS_SHOWCASE_BUILD)
        kind = rainbow("Showcase");
    else if (global.IS_INTERNAL_BUILD)
        kind = tr.translate("UI_INTERNAL");
    else if (global.IS_RELEASE_BUILD)
        kind = tr.translate("UI_RELEASE");
    else
        kind = tr.translate("UI_PLAYTEST");
    return kind + "\n" + GAME_VERSION;
}

}  // namespace game
