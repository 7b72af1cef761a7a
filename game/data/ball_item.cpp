/*
 * Keeps an item's score, level and one or two ball definitions in step. Side 0 is the main
 * definition and side 1 the mixed-in one, which is null for an unmixed item. A number ball's
 * definition depends on its score, so the methods that change the score or a side look it up again
 * through the current ItemRun. Names, tags, colour and price are worked out from both sides at
 * each call, and nothing derived is cached.
 */
#include "game/data/ball_item.h"

#include "game/data/item_run.h"
#include "game/rules/score_math.h"

#include <algorithm>

namespace game {

namespace {

using rules::saturating_add;

// value * 2^(level - 1), held at the score cap: levels keep growing in endless play.
int64_t scale_by_level(int64_t value, int level) {
    int doublings = std::max(0, level - 1);
    // A value of 3 at level 4 doubles three times to 24; level 1 or lower leaves it unchanged. The
    // loop stops once the cap is reached, however high the level.
    for (int i = 0; i < doublings && value < BallItem::SCORE_CAP; ++i) value *= 2;
    return std::min(value, BallItem::SCORE_CAP);
}

int64_t price_of(const BallResourcePtr& definition) {
    // A missing definition is priced as a common one, and a rarity not named here also costs 3.
    switch (definition ? definition->rarity : RARITY::COMMON) {
        case RARITY::UNCOMMON:
            return 4;
        case RARITY::RARE:
            return 6;
        case RARITY::LEGENDARY:
            return 9;
        default:
            return 3;
    }
}

BallResourcePtr number_ball_for(int64_t score, const BallResourcePtr& fallback) {
    BallResourcePtr ball = ItemRun::current().get_upgraded_number_ball(score);
    // When the run has no number ball for this score, the item keeps the one it had.
    return ball ? ball : fallback;
}

}  // namespace

bool BallItem::is_number_ball(const BallResourcePtr& definition) {
    return definition && definition->has_tag(NUMBER_TAG);
}

int64_t BallItem::get_score() const {
    return saturating_add(base_score, temp_extra_score);
}

// The score is raised before the lookup, so each number side is chosen by the new total, temporary
// score included.
void BallItem::levelup(int add_level, int64_t add_score) {
    level += add_level;
    base_score = saturating_add(base_score, add_score);
    if (is_number_ball(data)) data = number_ball_for(get_score(), data);
    if (is_number_ball(mixed_data)) mixed_data = number_ball_for(get_score(), mixed_data);
}

void BallItem::add_extra_score(int64_t amount) {
    // A loss never takes the base score below 1: 3 with an amount of -10 becomes 1.
    base_score = std::max<int64_t>(saturating_add(base_score, amount), 1);
    if (is_number_ball(data)) {
        data = number_ball_for(get_score(), data);
        base_score = get_score();
    }
    if (amount > 0) base_score = std::min(base_score, SCORE_CAP);
}

// Unlike add_extra_score this sets no lower bound, and a mixed item keeps both its definitions
// whatever the new score.
void BallItem::set_base_score(int64_t amount) {
    base_score = amount;
    if (!is_mixed() && is_number_ball(data)) {
        data = number_ball_for(get_score(), data);
        base_score = get_score();
    }
    base_score = std::min(base_score, SCORE_CAP);
}

// Leaves the definitions alone; number_ball_after_score_change brings a number ball in line with
// the new total.
void BallItem::add_temp_extra_score(int64_t amount) {
    temp_extra_score = saturating_add(temp_extra_score, amount);
    if (amount > 0) temp_extra_score = std::min(temp_extra_score, SCORE_CAP);
}

// Worked out from the definitions alone, not from what this item has gained. Base scores 10 and 5
// at level 3 give 40 + 20 = 60.
int64_t BallItem::get_default_score_at_level(int at_level) const {
    int64_t score = data ? scale_by_level(data->base_score, at_level) : 0;
    if (mixed_data) score += scale_by_level(mixed_data->base_score, at_level);
    return std::min(score, SCORE_CAP);
}

bool BallItem::has_id(const std::string& id) const {
    return has_id_on_side(id, 0) || has_id_on_side(id, 1);
}

bool BallItem::has_id_on_side(const std::string& id, int side) const {
    if (side == 0) return data && data->id == id;
    if (side == 1) return mixed_data && mixed_data->id == id;
    return false;
}

// Gives 0 or 1, or -1 when neither side has the id, so test for -1 before using it as a side.
int BallItem::get_side(const std::string& id) const {
    if (has_id_on_side(id, 0)) return 0;
    if (has_id_on_side(id, 1)) return 1;
    return -1;
}

const BallResourcePtr& BallItem::get_data_side(int side) const {
    // Side 1 of an unmixed item falls back to the main definition, which can itself be null. The
    // reference is to the member, so it must not outlive the item.
    return side == 1 && mixed_data ? mixed_data : data;
}

std::string BallItem::get_id_side(int side) const {
    // A set copy_id replaces the ids of both sides here and in get_id_list, while has_id and
    // get_mixed_id still go by the real definitions.
    if (!copy_id.empty()) return copy_id;
    if (side == 0) return data ? data->id : "";
    return mixed_data ? mixed_data->id : "";
}

std::vector<std::string> BallItem::get_id_list() const {
    if (!copy_id.empty()) return {copy_id};
    std::vector<std::string> ids;
    if (data) ids.push_back(data->id);
    if (mixed_data) ids.push_back(mixed_data->id);
    return ids;
}

std::string BallItem::get_mixed_id() const {
    std::string main = data ? data->id : "";
    return mixed_data ? main + "/" + mixed_data->id : main;
}

// The same pair in the other order, "B/A" for "A/B"; an unmixed item gives its single id in both.
std::string BallItem::get_mixed_id_flipped() const {
    std::string main = data ? data->id : "";
    return mixed_data ? mixed_data->id + "/" + main : main;
}

// Main tags come first, then those only the second side has: x, y mixed with y, z gives x, y, z.
std::vector<std::string> BallItem::get_tags() const {
    std::vector<std::string> tags = data ? data->tags : std::vector<std::string>{};
    if (mixed_data)
        for (const auto& tag : mixed_data->tags)
            if (std::find(tags.begin(), tags.end(), tag) == tags.end()) tags.push_back(tag);
    return tags;
}

bool BallItem::has_tag(const std::string& tag) const {
    return (data && data->has_tag(tag)) || (mixed_data && mixed_data->has_tag(tag));
}

std::string BallItem::get_formatted_name() const {
    std::string text = data ? data->get_formatted_name() : "";
    if (mixed_data) text += " + " + mixed_data->get_formatted_name();
    return text;
}

std::string BallItem::get_formatted_description(bool override_level, int at_level) const {
    // A level passed in is used as given, while the item's own is held at MAX_EFFECT_LEVEL.
    int shown = override_level ? at_level : get_effect_level();
    std::string text = data ? data->get_formatted_description(shown) : "";
    if (mixed_data) text += "\n·····\n" + mixed_data->get_formatted_description(shown);
    return text;
}

engine::Color BallItem::get_color() const {
    engine::Color main = data ? data->main_color : engine::Color::white();
    return mixed_data ? main.lerp(mixed_data->main_color, 0.5f) : main;
}

// A definition's start level is the least that is shown: start level 3 shows 3 at level 1, but 5
// at level 5.
int BallItem::get_display_level() const {
    return data && data->start_level > level ? data->start_level : level;
}

int BallItem::get_effect_level() const {
    return std::min(level, MAX_EFFECT_LEVEL);
}

RARITY BallItem::get_rarity() const {
    if (is_mixed()) return RARITY::MIXED;
    return data ? data->rarity : RARITY::COMMON;
}

void BallItem::set_data(BallResourcePtr definition, int side) {
    // Looked up by the base score alone, without the temporary score.
    if (is_number_ball(definition)) definition = number_ball_for(base_score, definition);
    if (side == 0)
        data = std::move(definition);
    else
        mixed_data = std::move(definition);
    // Two equal sides are no mix, so the second is dropped. This runs after the lookup, which can
    // turn two number balls into the same one.
    if (data && mixed_data && mixed_data->id == data->id) mixed_data = nullptr;
}

void BallItem::number_sides_follow(int64_t score) {
    // Both answers are taken before either side changes, because the steps below replace the
    // definitions they ask about.
    bool main_number = is_number_ball(data), second_number = is_number_ball(mixed_data);
    // Two number sides would both follow the same score, so only the main one stays and the item
    // is no longer mixed.
    if (main_number && second_number) mixed_data = nullptr;
    if (main_number) data = number_ball_for(score, data);
    if (second_number && !main_number) mixed_data = number_ball_for(score, mixed_data);
}

// A mixed item follows its base score here, whereas number_ball_after_score_change counts the
// temporary score as well.
void BallItem::number_ball_after_mix() {
    if (is_mixed())
        number_sides_follow(base_score);
    else if (is_number_ball(data))
        data = number_ball_for(get_score(), data);
}

void BallItem::number_ball_after_score_change() {
    if (is_mixed())
        number_sides_follow(get_score());
    else if (is_number_ball(data))
        data = number_ball_for(get_score(), data);
}

int64_t BallItem::get_buy_price() const {
    if (ItemRun::current().is_creative_run()) return 0;
    int64_t price = price_of(data);
    if (mixed_data) price += price_of(mixed_data);
    // The sides are added before scaling: rare 6 plus uncommon 4 is 10, which at level 3 costs 40.
    // The real level counts here, not the capped effect level.
    return scale_by_level(price, level);
}

}  // namespace game
