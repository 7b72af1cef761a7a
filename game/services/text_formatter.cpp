/*
 * Rewrites game markup by plain string replacement over two fixed tables: format first turns
 * keyword tokens into image tags, then wraps coloured runs. That order matters, as the first pass
 * can emit [k] tags which the second resolves. extract_keywords reads the same keyword table but
 * needs the text before format, since the tokens are gone afterwards, while calculate_text_length
 * strips the kind of tags that format produces. Nothing is kept between calls.
 */
#include "game/services/text_formatter.h"

#include "engine/text/utf8.h"
#include "game/utils/utils.h"

#include <fmt/format.h>

namespace game {

// Tokens are matched as plain substrings in this order, so one that forms the beginning of a later
// one would consume it: a new "#STARS" placed after "#STAR" would come out as the star icon
// followed by "S". No token in the table begins another.
const std::array<TextFormatter::Keyword, 27> TextFormatter::KEYWORD_CONFIG = {{
    {"#BURN", "ui/tag-icons/burn.png", "#CE4C10", "KW_NAME_BURN", "KW_DESC_BURN"},
    {"#UPGRADE", "ui/tag-icons/upgrade.png", "#F2A348", nullptr, nullptr},
    {"#POCKET", "ui/tag-icons/pocket.png", "#333333", nullptr, nullptr},
    {"#TECH", "ui/tag-icons/tech.png", "#997675", nullptr, nullptr},
    {"#LVL", "ui/tag-icons/lvl.png", "#525879", nullptr, nullptr},
    {"#STAR", "effects/star_particle.png", "#DBAB32", nullptr, nullptr},
    {"#ISSTAR", "effects/star_particle.png", "#DBAB32", "KW_NAME_STARPOWER", "KW_DESC_STARPOWER"},
    {"#SCRAP", "ui/tag-icons/tech.png", "#997675", "KW_NAME_SCRAP", "KW_DESC_SCRAP"},
    {"#HEAVY", "ui/tag-icons/heavy.png", "#333333", nullptr, nullptr},
    {"#LIGHT", "ui/tag-icons/light.png", "#333333", nullptr, nullptr},
    {"#LOCK", "ui/tag-icons/lock.png", "#333333", "KW_NAME_LOCK", "KW_DESC_LOCK"},
    {"#SHIELD", "ui/tag-icons/shield.png", "#539BBC", "KW_NAME_SHIELD", "KW_DESC_SHIELD"},
    {"#HOLE", "ui/tag-icons/hole.png", "#333333", nullptr, nullptr},
    {"#FLOWER", "ui/tag-icons/flower.png", "#CF8ACF", "KW_NAME_FLOWER", "KW_DESC_FLOWER"},
    {"#EGG", "ui/tag-icons/egg.png", "#B09872", "KW_NAME_EGG", "KW_DESC_EGG"},
    {"#OIL", "ui/tag-icons/oil.png", "#333333", "KW_NAME_OIL", "KW_DESC_OIL"},
    {"#TRANSFORM", "ui/tag-icons/transform.png", "#9E3F96", "KW_NAME_TRANSFORM",
     "KW_DESC_TRANSFORM"},
    {"#CANDY", "ui/tag-icons/candy.png", "#9E3F96", "KW_NAME_CANDY", "KW_DESC_CANDY"},
    {"#FOOD", "ui/tag-icons/food.png", "#b86b27", nullptr, nullptr},
    {"#FLOOD", "ui/tag-icons/flood.png", "#6A94BD", "KW_NAME_FLOOD", "KW_DESC_FLOOD"},
    {"#FRIEND", "ui/tag-icons/friend.png", "#dd5c9f", nullptr, nullptr},
    {"#FLEETING", "ui/tag-icons/fleeting.png", "#4C5C69", "KW_NAME_FLEETING", "KW_DESC_FLEETING"},
    {"#SPACE", "ui/tag-icons/space.png", "#2d007e", nullptr, nullptr},
    {"#GROW", "ui/tag-icons/food.png", "#b86b27", "KW_NAME_GROW", "KW_DESC_GROW"},
    {"#DRAG", "ui/tag-icons/drag.png", "#1f1f1f", nullptr, nullptr},
    {"#CLICK", "ui/tag-icons/click.png", "#1f1f1f", nullptr, nullptr},
    {"#RITUAL", "ui/tag-icons/ritual.png", "#792391", "KW_NAME_RITUAL", "KW_DESC_RITUAL"},
}};

// Each tag gets its own sweep over the text, so different tags may nest: in
// "[tgood][tech]x[/tech][/tgood]" the tech run is coloured first and the later tgood sweep wraps
// the result.
const std::array<TextFormatter::ColorTag, 30> TextFormatter::FORMAT_CONFIG = {{
    {"k", "#333333", false},        {"tech", "#997675", false},   {"star", "#DBAB32", false},
    {"money", "#F2A348", false},    {"energy", "#26AD75", false}, {"burn", "#CE4C10", false},
    {"level", "#7777BB", false},    {"flower", "#CF8ACF", false}, {"egg", "#B09872", false},
    {"fish", "#B09872", false},     {"oj", "#B09872", false},     {"transform", "#9E3F96", false},
    {"candy", "#9E3F96", false},    {"ritual", "#792391", false}, {"flood", "#6A94BD", false},
    {"food", "#b86b27", false},     {"friend", "#dd5c9f", false}, {"fleeting", "#4C5C69", false},
    {"space", "#2d007e", false},    {"shield", "#539BBC", false}, {"tgood", "#28b05f", true},
    {"tbad", "#db3c23", true},      {"twave", "#333333", true},   {"rare", "#d12f6f", true},
    {"legendary", "#c7460a", true}, {"mixed", "#78a547", true},   {"tcocktail", "#28b05f", true},
    {"tvoucher", "#28b05f", true},  {"tsnack", "#28b05f", true},  {"tmix", "#28b05f", true},
}};

namespace {

// Replaces every "<open>run<close>" whose run is the shortest on one line with what `wrap`
// makes of the run. An opening whose close lies beyond a line break is left as it stands.
template <class Wrap>
void replace_pairs(std::string& text, std::string_view open, std::string_view close, Wrap wrap) {
    size_t at = text.find(open);
    while (at != std::string::npos) {
        size_t run = at + open.size();
        size_t end = text.find(close, run);
        // With no close from here on, later openings have none either, so the search can end.
        if (end == std::string::npos) return;
        size_t line_break = text.find('\n', run);
        // Without a line break the position is npos, the largest size_t, so this test is false and
        // the pair is replaced.
        if (line_break < end) {
            at = text.find(open, at + 1);
            continue;
        }
        // The view points into text, so wrap must return a string of its own before text is
        // changed below.
        std::string replacement = wrap(std::string_view(text).substr(run, end - run));
        text.replace(at, end + close.size() - at, replacement);
        // Resuming behind the replacement keeps the wrapped run from being scanned again for the
        // same tag.
        at = text.find(open, at + replacement.size());
    }
}

}  // namespace

// For "#BURN" this gives "[img=24x24 color=#ce4c10]ui/tag-icons/burn.png[/img]".
// calculate_text_length finds such icons by their "[img" and "[/img]".
std::string TextFormatter::icon_markup(const Keyword& keyword) {
    return fmt::format("[img=24x24 color={}]{}[/img]", engine::ascii_lower(keyword.color),
                       keyword.icon);
}

std::string TextFormatter::format(std::string_view input) {
    std::string text(input);
    for (const auto& keyword : KEYWORD_CONFIG) {
        std::string_view token = keyword.token;
        if (text.find(token) == std::string::npos) continue;
        std::string icon = icon_markup(keyword);
        // A description that opens with its keyword reads as a heading: "#BURN: ...".
        if (text.starts_with(token))
            Utils::replace_all(text, std::string(token) + ":", icon + "[k]:[/k]");
        Utils::replace_all(text, token, icon);
    }
    for (const auto& tag : FORMAT_CONFIG) {
        std::string open = fmt::format("[{}]", tag.tag), close = fmt::format("[/{}]", tag.tag);
        replace_pairs(text, open, close, [&](std::string_view run) {
            std::string colored =
                fmt::format("[color={}]{}[/color]", engine::ascii_lower(tag.color), run);
            return tag.waves ? "[wave]" + colored + "[/wave]" : colored;
        });
    }
    // Leftover [k] tags, unpaired or split by a line break, are dropped here; leftovers of the
    // other tags stay in the text.
    Utils::replace_all(text, "[k]", "");
    Utils::replace_all(text, "[/k]", "");
    return text;
}

// The pointers refer to the static table, so they stay valid after the text is gone.
std::vector<const TextFormatter::Keyword*> TextFormatter::extract_keywords(std::string_view text) {
    std::vector<const Keyword*> found;
    for (const auto& keyword : KEYWORD_CONFIG)
        if (text.find(keyword.token) != std::string_view::npos) found.push_back(&keyword);
    return found;
}

int TextFormatter::calculate_text_length(std::string_view input) {
    std::string text(input);
    // "[img...]" up to its "]": the opening tag may carry settings.
    for (size_t at = text.find("[img"); at != std::string::npos; at = text.find("[img", at)) {
        size_t open_end = text.find(']', at);
        size_t close = open_end == std::string::npos ? open_end : text.find("[/img]", open_end);
        // An image that is not closed on the same line is not cut out; stepping one character on
        // lets the search reach the next one.
        if (close == std::string::npos || text.find('\n', open_end) < close) {
            ++at;
            continue;
        }
        // The 6 is the length of "[/img]".
        text.erase(at, close + 6 - at);
    }
    int length = 0;
    bool in_tag = false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        // A bracket opens a tag only if a "]" follows somewhere, so a final "[5" counts as two
        // characters. "[color=#333333]:[/color] Hi" gives 4.
        if (!in_tag && c == '[' && text.find(']', i) != std::string::npos) {
            in_tag = true;
            continue;
        }
        if (in_tag) {
            if (c == ']') in_tag = false;
            continue;
        }
        // Count characters, not bytes: skip UTF-8 continuation bytes.
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++length;
    }
    return length;
}

}  // namespace game
