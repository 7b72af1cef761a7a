#include "game/shop/npc.h"

#include "engine/i18n/translation_server.h"
#include "engine/input/input.h"
#include "game/effects/effect_manager.h"
#include "game/services/input_actions.h"
#include "game/services/input_manager.h"
#include "game/services/text_formatter.h"
#include "game/shop/dialog_box.h"
#include "game/shop/npc_body.h"

namespace game {

Npc::Npc(std::string name, std::unique_ptr<NpcBody> made_body)
    : engine::Node2D(std::move(name)), random_(2) {
    body = &add_child(std::move(made_body));
    dialog = &add_child<DialogBox>();
}

void Npc::say(const std::string& text) {
    dialog->show_text(text, /*force_redo=*/true);
    body->set_talk(static_cast<int>(text.size()));
}

void Npc::say_key(const std::string& key) {
    say(TextFormatter::format(engine::TranslationServer::get().translate(key)));
}

void Npc::say_random_key(const std::vector<std::string>& keys) {
    if (keys.empty()) return;
    std::string key = keys.front();
    if (keys.size() > 1) {
        std::vector<std::string> others;
        for (const std::string& k : keys)
            if (k != last_key) others.push_back(k);
        key = others[random_.randi_below(static_cast<uint32_t>(others.size()))];
    }
    last_key = key;
    say_key(key);
}

void Npc::hide_text() {
    dialog->hide_text();
    body->set_talk(0);
}

void Npc::process(double) {
    const engine::Input* in = InputManager::get().input();
    if (!in || !in->is_action_just_pressed(actions::CLICK) || !is_visible_in_tree()) return;
    engine::Vec2 pointer = InputManager::get().pointer_world_position();
    if ((pointer - body->get_global_position()).length() > CLICK_RADIUS) return;
    EffectManager::get().spawn("nudge", pointer);
    body->jump();
}

}  // namespace game
