/*
 * Builds the table that turns an effect's name into a factory for it. The helper functions
 * describe particle looks as plain data, the constructor binds those looks to behaviour classes
 * and stores one factory for each name, and `make` runs the factory to get a fresh instance. The
 * name given to an instance must be the key it is stored under, because `EffectManager` looks for
 * idle effects by the requested name but files them under the effect's own name. Nothing is
 * created on screen here: placing, playing and pooling are the manager's work.
 */
#include "game/effects/effect_catalogue.h"

#include "game/effects/constellation.h"
#include "game/effects/conveyor.h"
#include "game/effects/deny_effect.h"
#include "game/effects/dice_pop.h"
#include "game/effects/final_round.h"
#include "game/effects/particle_group.h"
#include "game/effects/pocket_ring.h"
#include "game/effects/pocket_shockwave.h"
#include "game/effects/ring_burst.h"
#include "game/effects/score_reached_effect.h"
#include "game/effects/tiger_push.h"
#include "game/effects/zap_line.h"

namespace game {

namespace {

using engine::Color;
using engine::Vec2;
using Variant = RingBurst::Variant;

// Splits a 0xRRGGBB number into its bytes: 0xffc93c gives red 255, green 201 and blue 60. Opacity
// is not part of the number and comes from `alpha`, so eight-digit values must not be passed.
constexpr Color rgb(uint32_t hex, float alpha = 1.0f) {
    return Color::from_rgba8((hex >> 16) & 0xff, (hex >> 8) & 0xff, hex & 0xff).with_alpha(alpha);
}

// --- particle looks shared by several scenes -------------------------------------------------

/// Round sparks flying out of a ring, fading from `from` to `to`.
ParticleLook ring_sparks(Color from, Color to, int amount = 14) {
    // Designated initialisers have to follow the order in which `ParticleLook` declares its
    // members, here and in the looks below; a new setting must be inserted at its place, and one
    // left out keeps its default. The last colour has zero alpha so that sparks fade instead of
    // vanishing at full strength.
    return {.amount = amount,
            .lifetime = 0.55,
            .colors = {from, to.with_alpha(0.0f)},
            .size_min = 0.25f,
            .size_max = 0.45f,
            .speed_min = 90.0f,
            .speed_max = 190.0f,
            .damping = 240.0f,
            .emission_radius = 8.0f};
}

/// Little stars that twinkle out around a ring.
ParticleLook sparkles(Color color, int amount = 6, float radius = 26.0f) {
    // Each star starts halfway between its colour and white, settles into the colour and then
    // fades. The spin range is symmetric around zero, so stars turn in both directions.
    return {.amount = amount,
            .lifetime = 0.7,
            .shape = ParticleShape::STAR,
            .colors = {color.lerp(Color::white(), 0.5f), color, color.with_alpha(0.0f)},
            .size_min = 0.18f,
            .size_max = 0.34f,
            .speed_min = 10.0f,
            .speed_max = 40.0f,
            .emission_radius = radius,
            .spin_min = -180.0f,
            .spin_max = 180.0f};
}

/// Paper confetti thrown up and fluttering down.
ParticleLook confetti(std::vector<Color> colors, int amount) {
    // Y grows downward, so the direction throws the paper up and the positive gravity brings it
    // back. Additive blending is off because dark colours, such as those of "confetti_secret",
    // would hardly show when added to the cloth.
    return {.amount = amount,
            .lifetime = 1.8,
            .shape = ParticleShape::SQUARE,
            .additive = false,
            .colors = std::move(colors),
            .size_min = 0.7f,
            .size_max = 1.2f,
            .end_size = 0.8f,
            .direction = {0, -1},
            .spread = 55.0f,
            .speed_min = 280.0f,
            .speed_max = 620.0f,
            .gravity = {0, 520},
            .damping = 160.0f,
            .emission_radius = 20.0f,
            .angle_min = 0.0f,
            .angle_max = 360.0f,
            .spin_min = -540.0f,
            .spin_max = 540.0f};
}

/// Confetti of several colours: one emitter per colour, since an emitter has one tint.
std::vector<ParticleGroup::Emitter> confetti_burst(std::initializer_list<Color> colors, int each) {
    std::vector<ParticleGroup::Emitter> out;
    // The colour is listed twice before its transparent copy, so the paper keeps its full colour
    // between the first two stops and fades only towards the last.
    for (Color c : colors) out.push_back({confetti({c, c, c.with_alpha(0.0f)}, each)});
    return out;
}

/// Stars rising around a shop slot in its rarity's colour.
std::vector<ParticleGroup::Emitter> rarity_sparks(std::initializer_list<Color> colors, int each) {
    std::vector<ParticleGroup::Emitter> out;
    for (Color c : colors) {
        // Each colour gets two emitters of `each` particles, these stars and the glow below. Two
        // colours with `each` = 6 therefore make 2 * 2 * 6 = 24 particles. Both start at zero
        // alpha, so they fade in as well as out.
        out.push_back(
            {{.amount = each,
              .lifetime = 1.0,
              .explosiveness = 0.6f,
              .shape = ParticleShape::STAR,
              .colors = {c.with_alpha(0.0f), c.lerp(Color::white(), 0.6f), c, c.with_alpha(0.0f)},
              .size_min = 0.16f,
              .size_max = 0.34f,
              .end_size = 0.4f,
              .direction = {0, -1},
              .spread = 25.0f,
              .speed_min = 20.0f,
              .speed_max = 55.0f,
              .emission_radius = 42.0f,
              .spin_min = -120.0f,
              .spin_max = 120.0f}});
        // The glow reaches only half opacity and lives 0.8 seconds against the stars' 1.0, so the
        // stars stay the stronger part of the picture.
        out.push_back({{.amount = each,
                        .lifetime = 0.8,
                        .explosiveness = 0.5f,
                        .shape = ParticleShape::GLOW,
                        .colors = {c.with_alpha(0.0f), c.with_alpha(0.5f), c.with_alpha(0.0f)},
                        .size_min = 0.5f,
                        .size_max = 0.9f,
                        .end_size = 1.0f,
                        .direction = {0, -1},
                        .spread = 20.0f,
                        .speed_min = 10.0f,
                        .speed_max = 30.0f,
                        .emission_radius = 38.0f}});
    }
    return out;
}

// --- scenes ----------------------------------------------------------------------------------

RingBurst::Looks ring_looks(Color ring, Color spark_to, int spark_count, int sparkle_count) {
    // The ring and its sparkles share one colour, while the sparks go from white to `spark_to`.
    // For "upgrade" that means 12 sparks turning orange and 5 sparkles in the ring's yellow.
    return {.ring = ring,
            .particles = {ring_sparks(Color::white(), spark_to, spark_count),
                          sparkles(ring, sparkle_count)}};
}

std::vector<ParticleGroup::Emitter> hit_sparks() {
    // The effect is turned so that its x axis runs along the contact's tangent.
    auto spray = [](Vec2 direction) {
        // The spread of 40 around `direction` keeps a spray near one side of the tangent, which is
        // why the effect needs a second spray for the other side.
        return ParticleGroup::Emitter{
            {.amount = 10,
             .lifetime = 0.32,
             .shape = ParticleShape::STREAK,
             .colors = {Color::white(), rgb(0xffd36b), rgb(0xff8a2a, 0.0f)},
             .size_min = 0.5f,
             .size_max = 0.95f,
             .direction = direction,
             .spread = 40.0f,
             .speed_min = 180.0f,
             .speed_max = 420.0f,
             .damping = 900.0f,
             .align = true}};
    };
    // Two opposite sprays of 10 streaks each, then one motionless glow that swells for 0.12
    // seconds as the flash of the contact. The rotation passed to `EffectManager::spawn` is what
    // lays the sprays along the tangent.
    return {spray({1, 0}),
            spray({-1, 0}),
            {{.amount = 1,
              .lifetime = 0.12,
              .shape = ParticleShape::GLOW,
              .colors = {Color(1, 1, 1, 0.8f), Color(1, 0.9f, 0.6f, 0.0f)},
              .size_min = 0.9f,
              .size_max = 0.9f,
              .end_size = 1.4f,
              .speed_min = 0.0f,
              .speed_max = 0.0f}}};
}

std::vector<ParticleGroup::Emitter> boom() {
    // The emitters differ mainly in blending and timing. The smoke switches additive blending off,
    // since its dark brown would add almost no light, and it starts 0.15 seconds late through the
    // trailing delay value. Its alpha goes from 0 to 0.28 and back to 0, so it neither pops in nor
    // cuts off.
    return {
        // The flash, the fireball, embers and smoke.
        {{.amount = 1,
          .lifetime = 0.22,
          .shape = ParticleShape::GLOW,
          .colors = {Color(1, 0.95f, 0.8f, 1.0f), rgb(0xff9b3a, 0.0f)},
          .size_min = 4.0f,
          .size_max = 4.0f,
          .end_size = 1.6f,
          .speed_min = 0.0f,
          .speed_max = 0.0f}},
        {{.amount = 26,
          .lifetime = 0.55,
          .shape = ParticleShape::GLOW,
          .colors = {rgb(0xfff1b0), rgb(0xff9a2e), rgb(0xd2361e, 0.6f), rgb(0x3a1a10, 0.0f)},
          .size_min = 0.9f,
          .size_max = 1.8f,
          .end_size = 0.5f,
          .speed_min = 90.0f,
          .speed_max = 330.0f,
          .damping = 500.0f,
          .emission_radius = 14.0f}},
        {{.amount = 18,
          .lifetime = 0.6,
          .shape = ParticleShape::STREAK,
          .colors = {Color::white(), rgb(0xffc14d), rgb(0xff5a1f, 0.0f)},
          .size_min = 0.4f,
          .size_max = 0.8f,
          .speed_min = 280.0f,
          .speed_max = 560.0f,
          .damping = 700.0f,
          .align = true}},
        {{.amount = 12,
          .lifetime = 1.0,
          .shape = ParticleShape::GLOW,
          .additive = false,
          .colors = {rgb(0x3a3430, 0.0f), rgb(0x3a3430, 0.28f), rgb(0x3a3430, 0.0f)},
          .size_min = 1.4f,
          .size_max = 2.4f,
          .end_size = 1.6f,
          .direction = {0, -1},
          .speed_min = 20.0f,
          .speed_max = 90.0f,
          .damping = 60.0f,
          .emission_radius = 26.0f},
         0.15},
    };
}

std::vector<ParticleGroup::Emitter> transform() {
    // The negative vertical gravity points up the screen, so the stars gain upward speed as they
    // go instead of falling. The second emitter is a single still glow that covers the first 0.35
    // seconds.
    return {{{.amount = 22,
              .lifetime = 0.7,
              .explosiveness = 0.7f,
              .shape = ParticleShape::STAR,
              .colors = {rgb(0xf0e4ff), rgb(0xc28bff), rgb(0x6a3df0, 0.0f)},
              .size_min = 0.15f,
              .size_max = 0.32f,
              .direction = {0, -1},
              .speed_min = 30.0f,
              .speed_max = 110.0f,
              .gravity = {0, -120},
              .emission_radius = 20.0f,
              .spin_min = -360.0f,
              .spin_max = 360.0f}},
            {{.amount = 1,
              .lifetime = 0.35,
              .shape = ParticleShape::GLOW,
              .colors = {rgb(0xe7d0ff, 0.9f), rgb(0x8a5cff, 0.0f)},
              .size_min = 1.6f,
              .size_max = 1.6f,
              .end_size = 2.2f,
              .speed_min = 0.0f,
              .speed_max = 0.0f}}};
}

std::vector<ParticleGroup::Emitter> tornado() {
    // Particles ride the turning effect, so the ring of dust swirls round the table's centre.
    auto band = [](float radius, Color c, int amount) {
        // `local` ties the particles to the effect, so they are carried round as it turns; without
        // it they would not swirl with the group. Equal minimum and maximum angles give every
        // streak the same 90 degree turn.
        return ParticleGroup::Emitter{{.amount = amount,
                                       .lifetime = 1.3,
                                       .explosiveness = 0.4f,
                                       .shape = ParticleShape::STREAK,
                                       .colors = {c.with_alpha(0.0f), c, c.with_alpha(0.0f)},
                                       .size_min = 1.2f,
                                       .size_max = 2.2f,
                                       .end_size = 1.0f,
                                       .direction = {0, 1},
                                       .spread = 10.0f,
                                       .speed_min = 40.0f,
                                       .speed_max = 90.0f,
                                       .emission_radius = radius,
                                       .angle_min = 90.0f,
                                       .angle_max = 90.0f,
                                       .local = true}};
    };
    // The bands get smaller, lighter and more opaque towards the centre, with alphas of 0.55, 0.7
    // and 0.8. Their counts fall with the radius, 60, 40 and 24, so the small inner band is not
    // overcrowded.
    return {band(320.0f, rgb(0xbfe4ff, 0.55f), 60), band(180.0f, rgb(0xe8f6ff, 0.7f), 40),
            band(90.0f, Color(1, 1, 1, 0.8f), 24)};
}

std::vector<ParticleGroup::Emitter> bauble() {
    auto glitter = [](Color c) {
        // One emitter covers one colour, as with the confetti, so the three calls below give 36
        // stars in all. The positive gravity pulls the glitter down after it bursts outward.
        return ParticleGroup::Emitter{
            {.amount = 12,
             .lifetime = 0.9,
             .shape = ParticleShape::STAR,
             .colors = {c.lerp(Color::white(), 0.4f), c, c.with_alpha(0.0f)},
             .size_min = 0.14f,
             .size_max = 0.3f,
             .speed_min = 80.0f,
             .speed_max = 230.0f,
             .gravity = {0, 260},
             .damping = 120.0f,
             .spin_min = -300.0f,
             .spin_max = 300.0f}};
    };
    return {glitter(rgb(0xe8323c)), glitter(rgb(0x2fae5c)), glitter(rgb(0xf5c542))};
}

std::vector<ParticleGroup::Emitter> small_pop(Color color, int amount) {
    // `amount` sets only the number of sparks; the flash is a single particle whatever the size of
    // the pop. Its colour goes from near white to a transparent `color`, so the tint shows only
    // while it fades.
    return {{{.amount = amount,
              .lifetime = 0.4,
              .colors = {Color::white(), color, color.with_alpha(0.0f)},
              .size_min = 0.3f,
              .size_max = 0.55f,
              .speed_min = 90.0f,
              .speed_max = 170.0f,
              .damping = 300.0f,
              .emission_radius = 4.0f}},
            {{.amount = 1,
              .lifetime = 0.25,
              .shape = ParticleShape::GLOW,
              .colors = {Color(1, 1, 1, 0.7f), color.with_alpha(0.0f)},
              .size_min = 1.0f,
              .size_max = 1.0f,
              .end_size = 1.8f,
              .speed_min = 0.0f,
              .speed_max = 0.0f}}};
}

engine::Gradient gradient(std::initializer_list<Color> colors) {
    engine::Gradient g;
    float i = 0.0f;
    // Spreads the stops evenly from 0 to 1: three colours land at 0, 0.5 and 1, four at 0, 1/3,
    // 2/3 and 1. At least two colours are needed, because a single one would divide zero by zero.
    for (Color c : colors) g.add_stop(i++ / static_cast<float>(colors.size() - 1), c);
    return g;
}

engine::Curve zap_curve() {
    // Points must cover the range 0 to 1: the value starts at 0.4, peaks at 1.0 after 15 percent
    // and is back to 0 at the end. Both line effects use this shape.
    engine::Curve c;
    c.add_point(0.0f, 0.4f);
    c.add_point(0.15f, 1.0f);
    c.add_point(1.0f, 0.0f);
    return c;
}

}  // namespace

EffectCatalogue::EffectCatalogue() {
    // The stored factory keeps its own copies of the name and looks, because it runs long after
    // the constructor's arguments are gone. It does not capture `this`; only the outer helper
    // does, and that is used up within the constructor.
    auto ring = [this](std::string name, Variant variant, int level, RingBurst::Looks looks) {
        _add(name, [name, variant, level, looks] {
            return std::make_unique<RingBurst>(name, variant, level, looks);
        });
    };
    // `turn` is zero unless given, so a group stands still by default.
    auto group = [this](std::string name, std::vector<ParticleGroup::Emitter> emitters,
                        float turn = 0.0f) {
        _add(name, [name, emitters, turn] {
            return std::make_unique<ParticleGroup>(name, emitters, turn);
        });
    };

    // Rings.
    ring("upgrade", Variant::UPGRADE_EFFECT2, 0, ring_looks(rgb(0xffc93c), rgb(0xff8c1a), 12, 5));
    // The three "upgrade_lvl" names must stay as they are, since
    // `EffectManager::upgrade_effect_name` puts them together from a level of 1 to 3. Each level
    // adds 6 sparks and 3 sparkles to the one before: 10 and 4, 16 and 7, 22 and 10.
    ring("upgrade_lvl1", Variant::UPGRADE_EFFECT, 2,
         ring_looks(rgb(0xfff0b0), rgb(0xffc93c), 10, 4));
    ring("upgrade_lvl2", Variant::UPGRADE_EFFECT3, 0,
         ring_looks(rgb(0x7ee8ff), rgb(0x3a8dff), 16, 7));
    ring("upgrade_lvl3", Variant::UPGRADE_EFFECT, 3,
         ring_looks(rgb(0xff8cf0), rgb(0xa04dff), 22, 10));
    // The looks are written out here because `ring_looks` adds both sparks and sparkles, while
    // this ring has sparks only and "place_sticker" sparkles only.
    ring("last_shot", Variant::SIMPLE_SHOCKWAVE, 0,
         {.ring = rgb(0xff5b4a), .particles = {ring_sparks(rgb(0xffd0c0), rgb(0xff3a2a), 10)}});
    ring("place_sticker", Variant::SIMPLE_SHOCKWAVE, 0,
         {.ring = rgb(0xffffff), .particles = {sparkles(rgb(0xfff3a0), 8, 22.0f)}});
    // `EffectManager::shockwave` asks for this name as a `PocketRing` to give it the score, so
    // another class under this name would leave the score unshown.
    add_plain<PocketRing>("pocket_effect");
    add_plain<PocketShockwave>("pocket_shockwave");
    // Needs its particle looks as well as its name, so `add_plain` does not fit. The looks are
    // built anew on each call.
    _add("score_reached", [] {
        return std::make_unique<ScoreReachedEffect>(
            "score_reached",
            std::vector<ParticleLook>{sparkles(rgb(0xffd34d), 14, 30.0f),
                                      ring_sparks(Color::white(), rgb(0xffb02e), 20)});
    });

    // Bursts of particles.
    group("hit_sparks", hit_sparks());
    group("boom", boom());
    group("transform", transform());
    // The only group with a turn, which its local particles need to swirl.
    group("tornado", tornado(), 5.0f);
    group("bauble", bauble());
    group("nudge", small_pop(rgb(0xbfe9ff), 8));
    group("pop", small_pop(rgb(0xffe27a), 14));
    // Five colours with 14 pieces each make 70 pieces; the secret version below has four with 16,
    // or 64.
    group("confetti",
          confetti_burst(
              {rgb(0xff5d73), rgb(0x4cc3ff), rgb(0xffd447), rgb(0x6ee07a), rgb(0xb68cff)}, 14));
    group("confetti_secret",
          confetti_burst({rgb(0x8a4dff), rgb(0x2b1a4a), rgb(0xf5c542), rgb(0xe2d6ff)}, 16));
    // Because `rarity_sparks` doubles the count, the totals are 10 particles for uncommon, 14 for
    // rare, 24 for legendary, 20 for mixed and 24 for christmas. Adding a colour to a list raises
    // its total as well.
    group("rarity_spark_uncommon", rarity_sparks({rgb(0x6ee07a)}, 5));
    group("rarity_spark_rare", rarity_sparks({rgb(0x58a8ff)}, 7));
    group("rarity_spark_legendary", rarity_sparks({rgb(0xffc93c), rgb(0xfff1a8)}, 6));
    group("rarity_spark_mixed", rarity_sparks({rgb(0xff7de0), rgb(0x8ad7ff)}, 5));
    group("rarity_spark_christmas",
          rarity_sparks({rgb(0xe8323c), rgb(0x2fae5c), rgb(0xffffff)}, 4));

    // Behaviours with their own animation or set-up.
    add_plain<DenyEffect>("deny");
    add_plain<FinalRound>("final_round");
    add_plain<TigerPush>("tiger");
    add_plain<Conveyor>("conveyor");
    add_plain<Constellation>("constellation");
    // Here the name is written twice and both copies must match, or a finished instance is pooled
    // under a key that no request for "dicepop" reads.
    _add("dicepop", [] {
        return std::make_unique<DicePop>(
            "dicepop", std::vector<ParticleLook>{ring_sparks(Color::white(), rgb(0xffe07a), 10)});
    });
    _add("zap_line", [] {
        return std::make_unique<ZapLine>(
            "zap_line", zap_curve(), gradient({Color::white(), rgb(0x9fe8ff), rgb(0x4a7dff, 0.0f)}),
            rgb(0x3aa0ff, 0.5f));
    });
    // The same behaviour and width curve as "zap_line", told apart only by four gradient colours
    // instead of three and by the last colour argument.
    _add("peacock_line", [] {
        return std::make_unique<ZapLine>(
            "peacock_line", zap_curve(),
            gradient({rgb(0xb8ffea), rgb(0x1fc7a6), rgb(0x2f5fd0), rgb(0x7a3fc0, 0.0f)}),
            rgb(0x1fb08f, 0.5f));
    });
}

void EffectCatalogue::_add(std::string name, Scene scene) {
    // A name registered twice keeps the later scene, without a message.
    scenes_[std::move(name)] = std::move(scene);
}

std::unique_ptr<Effect> EffectCatalogue::make(std::string_view name) const {
    // The map's transparent comparison lets it search by `string_view` without building a string.
    // An unknown name gives null, which the caller has to check.
    auto it = scenes_.find(name);
    return it == scenes_.end() ? nullptr : it->second();
}

std::vector<std::string> EffectCatalogue::names() const {
    std::vector<std::string> out;
    // The map iterates in key order, so the list comes out sorted without a separate sort.
    for (const auto& [name, scene] : scenes_) out.push_back(name);
    return out;
}

}  // namespace game
