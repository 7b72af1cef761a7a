#pragma once
// A character of the shop: a body that bobs, blinks and talks, and a speech box above it. It says
// translated lines (never the same one twice running from a list of several), and hops with a
// nudge when the player clicks it. The tutorial speaks its hints through it too, the character
// lit in a spotlight over the dimmed shop.

#include "engine/core/random.h"
#include "engine/render/node_2d.h"
#include "game/ui/tutorial_speaker.h"

#include <memory>
#include <string>
#include <vector>

namespace game {

class DialogBox;
class NpcBody;

class Npc : public engine::Node2D, public TutorialSpeaker {
public:
    static constexpr float CLICK_RADIUS = 70.0f;

    /// The body is drawn under the speech box.
    Npc(std::string name, std::unique_ptr<NpcBody> body);

    void say(const std::string& text);
    /// The key's translation with the game's markup.
    void say_key(const std::string& key);
    /// A key of the list other than the one picked last (when there are two or more).
    void say_random_key(const std::vector<std::string>& keys);
    void hide_text();

    void say_hint(const std::string& text) override { say(text); }
    void hide_hint() override { hide_text(); }
    /// The figure's outline joined with the speech box as it stands.
    std::vector<engine::Vec2> get_cinematic_clip() const override;

    /// The figure's outline down to its counter, a hop's height included, in its own
    /// coordinates: what a hint's spotlight shows of it.
    std::vector<engine::Vec2> cinematic_mask;
    DialogBox* dialog = nullptr;
    NpcBody* body = nullptr;
    std::string last_key;

protected:
    /// The click that makes it hop.
    void process(double delta) override;

private:
    /// Its own stream, so its chatter never moves the shop's seeded draws.
    engine::Random random_;
};

}  // namespace game
