/*
 * Lays out, animates and draws a speech box. `measure` fixes the panel's size from the text,
 * `popup` resets the typing and chooses the entrance, and `process` then advances the bob, the
 * entrance, the streak of light and the typing. The inner panel node reads the box's progress,
 * streak and portrait when it draws, so those fields are the link between the two. `finished` is
 * emitted once the whole text is visible.
 */
#include "game/ui/tutorial_box.h"

#include "engine/render/renderer.h"
#include "engine/ui/rich_text_label.h"
#include "game/services/audio_manager.h"
#include "game/services/global.h"
#include "game/services/text_formatter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace game {

using engine::Color;
using engine::Rect2;
using engine::Vec2;

namespace {

constexpr float PAD = 18.0f;
// A radius, so the ring takes twice this in the layout.
constexpr float RING = 14.0f;
constexpr int FONT_SIZE = 21;
constexpr double STREAK_TIME = 0.4;
const Color PAPER = Color::from_rgba8(0xfb, 0xf4, 0xe6);
const Color EDGE = Color::from_rgba8(0xd9, 0xb8, 0x8f);
const Color INK = Color::from_rgba8(0x2b, 0x22, 0x2a);
const Color RING_BACK = Color::from_rgba8(0xe9, 0xdc, 0xc6);
const Color RING_FILL = Color::from_rgba8(0x6f, 0x76, 0xec);

}  // namespace

// A node of its own, so that the bob and the entrance scale move the paper, text, ring and
// portrait together while the box itself stays at the position it was given.
class TutorialBox::Panel : public engine::Node2D {
public:
    explicit Panel(TutorialBox& box) : engine::Node2D("Panel"), box_(box) {}

    Vec2 size;
    bool with_portrait = false;
    float portrait_tilt = 0.0f;

    Rect2 rect() const { return {size * -0.5f, size}; }
    // The origin is the panel's middle. A 440 by 132 panel puts the portrait at x = -220 + 18 + 48
    // = -154 and y = -66 + 18 + 48 = 0.
    Vec2 portrait_center() const {
        return {-size.x * 0.5f + PAD + PORTRAIT * 0.5f, -size.y * 0.5f + PAD + PORTRAIT * 0.5f};
    }
    Vec2 ring_center() const { return {size.x * 0.5f - PAD, size.y * 0.5f - PAD}; }

    void draw(engine::Renderer& r) override {
        const Rect2 panel = rect();
        // The shadow fades in as the panel grows to its width.
        r.draw_rounded_rect({panel.position + Vec2{0.0f, 7.0f}, panel.size}, 20.0f,
                            Color(0.0f, 0.0f, 0.0f, 0.3f * std::clamp(get_scale().x, 0.0f, 1.0f)));
        r.draw_rounded_rect(panel, 20.0f, PAPER);
        if (box_.streak < 1.0f) draw_streak(r, panel);
        r.draw_rounded_rect_outline(panel, 20.0f, EDGE, 3.0f);
        if (with_portrait) draw_portrait(r);
        const Vec2 ring = ring_center();
        r.draw_circle(ring, RING, RING_BACK);
        const float pi = std::numbers::pi_v<float>;
        // The arc starts at the top, -pi/2, and half progress ends at pi/2, the bottom. Its width
        // of 9.8 on a radius of 8.4 keeps it within the ring's 14.
        if (box_.progress > 0.0f)
            r.draw_arc(ring, RING * 0.6f, -pi * 0.5f, -pi * 0.5f + 2.0f * pi * box_.progress,
                       RING * 0.7f, RING_FILL);
        if (box_.progress >= 1.0f) r.draw_circle(ring, RING * 0.35f, PAPER);
    }

private:
    void draw_streak(engine::Renderer& r, const Rect2& panel) {
        // A slanted band of light crossing the panel once as it comes up, kept inside its edge.
        const float inner_left = panel.position.x + 8.0f, inner_right = panel.end().x - 8.0f;
        const float top = panel.position.y + 6.0f, bottom = panel.end().y - 6.0f;
        const float lean = (bottom - top) * 0.35f;
        // At both ends of the run all four corners clamp to one edge, so the band has no width and
        // slides in and out unseen. On a 440 by 132 panel `lean` is 42 and `x` goes from -238 to
        // 280.
        const float x =
            inner_left - 26.0f + (inner_right - inner_left + 52.0f + lean) * box_.streak;
        auto inside = [&](float at) { return std::clamp(at, inner_left, inner_right); };
        const Vec2 band[] = {{inside(x), top},
                             {inside(x + 26.0f), top},
                             {inside(x + 26.0f - lean), bottom},
                             {inside(x - lean), bottom}};
        r.draw_polygon(band, Color(1.0f, 1.0f, 1.0f, 0.55f));
    }

    void draw_portrait(engine::Renderer& r) {
        const Vec2 c = portrait_center();
        // Kept and put back afterwards, because the ring is drawn next in the panel's own space.
        const engine::Transform2D keep = r.transform();
        r.set_transform(keep * engine::Transform2D::make(c, portrait_tilt, box_.portrait_scale_));
        const float radius = PORTRAIT * 0.5f;
        r.draw_circle({}, radius, Color::from_rgba8(0xf2, 0xd9, 0xb6));
        if (auto picture = r.load_texture(box_.portrait_))
            r.draw_texture_rect(picture, {{-radius, -radius}, {2.0f * radius, 2.0f * radius}});
        r.draw_arc({}, radius, 0.0f, 2.0f * std::numbers::pi_v<float>, 4.0f, EDGE);
        r.set_transform(keep);
    }

    TutorialBox& box_;
};

TutorialBox::TutorialBox() : engine::Node2D("TutorialBox") {
    // Typing and animation must go on while the tree is paused, as it is during a hint.
    set_process_mode(engine::ProcessMode::ALWAYS);
    panel_ = &add_child<Panel>(*this);
    label_ = &panel_->add_child<engine::RichTextLabel>("", "Text");
    label_->set_autowrap(true);
    label_->set_font_size(FONT_SIZE);
    label_->set_default_color(INK);
    label_->set_mouse_filter(engine::MouseFilter::IGNORE);
    hide();
}

Vec2 TutorialBox::panel_size() const {
    return panel_->size;
}

void TutorialBox::set_portrait(const std::string& path) {
    portrait_ = path;
    panel_->with_portrait = !path.empty();
}

void TutorialBox::measure(const std::string& text) {
    // `popup` measures again after a caller has done so; the same text keeps its layout.
    if (label_->get_text() == text) return;
    // The panel takes the text's height; the portrait and the ring keep their room beside it.
    const float left = panel_->with_portrait ? PORTRAIT + PAD : 0.0f;
    // With a portrait this leaves 440 - 36 - 114 - 28 = 262 for the text, without one 376. The
    // width has to be set before the height is read, since wrapping depends on it.
    const float text_width = WIDTH - 2.0f * PAD - left - 2.0f * RING;
    label_->set_size({text_width, 10.0f});
    label_->set_text(text);
    label_->set_visible_ratio(0.0f);
    const float text_height = label_->get_content_height();
    const float height =
        std::max(text_height, panel_->with_portrait ? PORTRAIT : 2.0f * RING) + 2.0f * PAD;
    panel_->size = {WIDTH, height};
    label_->set_rect(
        {{-WIDTH * 0.5f + PAD + left, -text_height * 0.5f}, {text_width, text_height}});
}

void TutorialBox::popup(Vec2 pos, const std::string& text) {
    progress = 0.0f;
    show();
    // The text already held is shown again as it stands, without typing or sound from the start.
    if (text_ == text) return;
    text_ = text;
    measure(text);
    set_position(pos);
    typing_length_ = TextFormatter::calculate_text_length(text) * TYPE_TIME_PER_CHAR;
    typing_time_ = 0.0;
    sound_t_ = 0.0;
    speaking = true;
    AudioManager::get().play("speech_popup");
    // Within half a unit of the last box the panel keeps its scale and the portrait is squashed;
    // anywhere else the panel grows from zero, with the streak held back 0.1 s.
    if (pos.distance_to(last_pos) < 0.5f) {
        portrait_scale_ = {0.9f, 0.7f};
        start_streak(0.0);
    } else {
        panel_->set_scale({0.0f, 0.0f});
        start_streak(0.1);
    }
    last_pos = pos;
}

void TutorialBox::set_progress(float fill) {
    progress = std::clamp(fill, 0.0f, 1.0f);
}

void TutorialBox::disappear() {
    hide();
    speaking = false;
}

void TutorialBox::start_streak(double delay) {
    streak = 0.0f;
    streak_delay_ = delay;
    streak_time_ = 0.0;
}

void TutorialBox::process(double delta) {
    const double t = Global::get().global_t();
    panel_->set_position({0.0f, static_cast<float>(-10.0 + 3.0 * std::sin(5.0 * t))});
    panel_->portrait_tilt = static_cast<float>(0.045 * std::sin(4.0 * t));
    // The cap keeps a long frame from overshooting the rest scale.
    const float back = static_cast<float>(std::min(9.0 * delta, 1.0));
    portrait_scale_ = portrait_scale_ + (Vec2{1.0f, 1.0f} - portrait_scale_) * back;
    if (Vec2 scale = panel_->get_scale(); scale.x < 1.0f || scale.y < 1.0f) {
        const float grow = static_cast<float>(std::min(16.0 * delta, 1.0));
        scale = scale + (Vec2{1.0f, 1.0f} - scale) * grow;
        // Easing only approaches 1, so the last hundredth is snapped and this block stops running.
        if (scale.x > 0.99f) scale.x = 1.0f;
        if (scale.y > 0.99f) scale.y = 1.0f;
        panel_->set_scale(scale);
    }
    if (streak_time_ >= 0.0) {
        streak_time_ += delta;
        // Negative during the delay, which clamps to a streak of 0. With a delay of 0.1, 0.3 s in
        // gives 0.2 / 0.4 = 0.5. A `streak_time_` of -1 marks the streak as idle.
        const double run = streak_time_ - streak_delay_;
        streak = static_cast<float>(std::clamp(run / STREAK_TIME, 0.0, 1.0));
        if (streak >= 1.0f) streak_time_ = -1.0;
    }
    if (!speaking) return;
    typing_time_ += delta;
    sound_t_ += delta;
    if (sound_t_ >= CHATTER_STEP) {
        sound_t_ = 0.0;
        AudioManager::get().play("speech");
    }
    // A text of no length counts as typed at once, which also avoids dividing by zero.
    const double ratio = typing_length_ > 0.0 ? std::min(1.0, typing_time_ / typing_length_) : 1.0;
    label_->set_visible_ratio(static_cast<float>(ratio));
    if (ratio >= 1.0) {
        // Cleared before the signal, so a listener that starts a new text is not undone here.
        speaking = false;
        finished.emit();
    }
}

}  // namespace game
