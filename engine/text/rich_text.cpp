/*
 * Turns bracket markup into a flat list of text, image and line-break items, each carrying a full
 * copy of the style in force at that point. parse_rich_text() walks the markup once from bracket
 * to bracket: parse_tag() splits a tag into name, value and attributes, and the main loop then
 * changes the current style, emits an item or puts the tag back as text. A stack of earlier styles
 * lets closing tags undo their openings. Stripping reuses the same parser, so it agrees with what
 * a label shows.
 */
#include "engine/text/rich_text.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <map>

#include "engine/text/utf8.h"

namespace engine {

namespace {

struct Tag {
    std::string name;
    std::string value;                              // after "name="
    std::map<std::string, std::string> attributes;  // key=value pairs after the name
    bool closing = false;
};

// Splits the text between the brackets at spaces and equals signs. From "img=24x24 color=red" come
// the name "img", the value "24x24" and the attribute color = "red". An empty name or an attribute
// without a key gives nullopt, which the caller shows as plain text. A key without "=" is kept
// with an empty value, and a repeated key keeps its last one.
std::optional<Tag> parse_tag(std::string_view body) {
    Tag tag;
    if (!body.empty() && body.front() == '/') {
        tag.closing = true;
        body.remove_prefix(1);
    }
    size_t i = 0;
    auto word_end = [&](size_t from) {
        size_t j = from;
        while (j < body.size() && body[j] != ' ' && body[j] != '=') ++j;
        return j;
    };
    size_t end = word_end(0);
    tag.name = std::string(body.substr(0, end));
    if (tag.name.empty()) return std::nullopt;
    // The cast matters for UTF-8 text in brackets: bytes above 0x7F may be negative as char, which
    // isalnum does not accept.
    for (char c : tag.name)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_')) return std::nullopt;
    i = end;
    if (i < body.size() && body[i] == '=') {
        size_t vend = body.find(' ', i + 1);
        if (vend == std::string_view::npos) vend = body.size();
        tag.value = std::string(body.substr(i + 1, vend - i - 1));
        i = vend;
    }
    while (i < body.size()) {
        while (i < body.size() && body[i] == ' ') ++i;
        if (i >= body.size()) break;
        size_t kend = word_end(i);
        std::string key(body.substr(i, kend - i));
        std::string value;
        i = kend;
        if (i < body.size() && body[i] == '=') {
            size_t vend = body.find(' ', i + 1);
            if (vend == std::string_view::npos) vend = body.size();
            value = std::string(body.substr(i + 1, vend - i - 1));
            i = vend;
        }
        if (key.empty()) return std::nullopt;
        tag.attributes[key] = value;
    }
    return tag;
}

// An empty or unreadable value counts as missing, so a bare "freq" leaves the effect's default in
// place.
float number_or(const std::map<std::string, std::string>& attrs, const std::string& key,
                float fallback) {
    auto it = attrs.find(key);
    if (it == attrs.end()) return fallback;
    float v = fallback;
    auto [p, ec] = std::from_chars(it->second.data(), it->second.data() + it->second.size(), v);
    return ec == std::errc() ? v : fallback;
}

// Reads "24x16" as both sides and a plain "24" as a width with height 0. A side that cannot be
// read keeps the value the caller passed in, since from_chars writes only on success.
bool parse_size(std::string_view text, int& w, int& h) {
    size_t x = text.find('x');
    if (x == std::string_view::npos) {
        auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), w);
        h = 0;
        return ec == std::errc() && p == text.data() + text.size();
    }
    auto [p1, e1] = std::from_chars(text.data(), text.data() + x, w);
    auto [p2, e2] = std::from_chars(text.data() + x + 1, text.data() + text.size(), h);
    return e1 == std::errc() && e2 == std::errc() && p2 == text.data() + text.size();
}

// A new tag needs an entry here and a branch in parse_rich_text(). Without the entry it stays in
// the text; with the entry alone it is swallowed and changes no style.
const std::vector<std::string> KNOWN_TAGS = {"color",     "wave", "rainbow", "b",  "i", "center",
                                             "font_size", "img",  "br",      "lb", "rb"};

bool is_known(const std::string& name) {
    for (const auto& k : KNOWN_TAGS)
        if (k == name) return true;
    return false;
}

}  // namespace

// Names match in lower case only; whatever is not in the table goes to Color::from_hex().
std::optional<Color> named_color(std::string_view name) {
    static const std::map<std::string, Color, std::less<>> NAMES = {
        {"white", Color(1, 1, 1)},
        {"black", Color(0, 0, 0)},
        {"red", Color(1, 0, 0)},
        {"green", Color(0, 1, 0)},
        {"blue", Color(0, 0, 1)},
        {"yellow", Color(1, 1, 0)},
        {"cyan", Color(0, 1, 1)},
        {"magenta", Color(1, 0, 1)},
        {"gray", Color(0.75f, 0.75f, 0.75f)},
        {"grey", Color(0.75f, 0.75f, 0.75f)},
        {"orange", Color(1, 0.65f, 0)},
        {"purple", Color(0.63f, 0.13f, 0.94f)},
        {"transparent", Color(1, 1, 1, 0)},
    };
    if (auto it = NAMES.find(name); it != NAMES.end()) return it->second;
    return Color::from_hex(name);
}

std::vector<RichItem> parse_rich_text(std::string_view markup) {
    std::vector<RichItem> items;
    std::vector<std::pair<std::string, TextStyle>> stack;  // open tags and the style before each
    std::map<std::string, int, std::less<>> open_count;    // of each name on the stack
    TextStyle style;
    // Where the next "]" and "[/img]" stand, found once and kept until passed: searching anew
    // for each tag would make text full of unclosed tags quadratic.
    auto next_at = [&](std::string_view what, size_t from, size_t& kept) {
        // The kept position is still the first match as long as it is not before `from`, so this
        // relies on `from` never going backwards between calls. Once npos, it stays npos, as
        // nothing further on can match either.
        if (kept != std::string_view::npos && kept < from) kept = markup.find(what, from);
        return kept;
    };
    size_t kept_close = markup.find(']');
    size_t kept_img_end = markup.find("[/img]");

    auto add_text = [&](std::string_view text) {
        if (text.empty()) return;
        std::u32string decoded = utf8_decode(text);
        size_t start = 0;
        // Runs one step past the end so the last run is flushed by the same branch as a newline.
        // "a\n\nb" gives "a", two line breaks and "b", with no empty text items.
        for (size_t k = 0; k <= decoded.size(); ++k) {
            if (k == decoded.size() || decoded[k] == U'\n') {
                if (k > start) {
                    RichItem item;
                    item.text = decoded.substr(start, k - start);
                    item.style = style;
                    items.push_back(std::move(item));
                }
                if (k < decoded.size())
                    items.push_back({RichItem::Kind::LINE_BREAK, {}, {}, style});
                start = k + 1;
            }
        }
    };

    size_t i = 0;
    while (i < markup.size()) {
        size_t open = markup.find('[', i);
        if (open == std::string_view::npos) {
            add_text(markup.substr(i));
            break;
        }
        add_text(markup.substr(i, open - i));
        size_t close = next_at("]", open + 1, kept_close);
        size_t next_open = markup.find('[', open + 1);
        // With another "[" before the "]", only this bracket becomes text and the scan resumes
        // right after it. In "[a [b]x" the first "[" is literal and "[b]" still opens bold.
        if (close == std::string_view::npos ||
            (next_open != std::string_view::npos && next_open < close)) {
            add_text(markup.substr(open, 1));  // a lone "[" is text
            i = open + 1;
            continue;
        }
        std::string_view body = markup.substr(open + 1, close - open - 1);
        std::optional<Tag> tag = parse_tag(body);
        auto literal = [&] {
            add_text(markup.substr(open, close - open + 1));
            i = close + 1;
        };
        if (!tag || !is_known(tag->name)) {
            literal();
            continue;
        }
        if (tag->closing) {
            // Close the innermost matching tag; a stray closing tag is text.
            auto count = open_count.find(tag->name);
            // The count answers for a stray tag without walking the stack, and it guarantees that
            // the search below finds a match before `it` is dereferenced.
            if (count == open_count.end() || count->second == 0) {
                literal();
                continue;
            }
            // Everything opened after the matching tag closes with it. In "[b][i]x[/b]y[/i]" the
            // "[/b]" restores the style from before "[b]" and drops both entries, so "y" is plain
            // and "[/i]" is left as text.
            auto it = std::find_if(stack.rbegin(), stack.rend(),
                                   [&](const auto& e) { return e.first == tag->name; });
            style = it->second;
            for (auto closed = stack.rbegin(); closed != std::next(it); ++closed)
                --open_count[closed->first];
            stack.erase(std::next(it).base(), stack.end());
            i = close + 1;
            continue;
        }
        if (tag->name == "lb" || tag->name == "rb") {
            add_text(tag->name == "lb" ? "[" : "]");
            i = close + 1;
            continue;
        }
        if (tag->name == "br") {
            items.push_back({RichItem::Kind::LINE_BREAK, {}, {}, style});
            i = close + 1;
            continue;
        }
        if (tag->name == "img") {
            size_t end = next_at("[/img]", close + 1, kept_img_end);
            if (end == std::string_view::npos) {
                literal();
                continue;
            }
            RichItem item;
            item.kind = RichItem::Kind::IMAGE;
            item.style = style;
            // The path is taken raw, so brackets inside it are not parsed as tags.
            item.image.path = std::string(markup.substr(close + 1, end - close - 1));
            if (!tag->value.empty()) parse_size(tag->value, item.image.width, item.image.height);
            if (auto w = tag->attributes.find("width"); w != tag->attributes.end())
                parse_size(w->second, item.image.width, item.image.height);
            // A colour that cannot be read is ignored here and the image stays white, whereas a
            // bad [color=...] tag turns into text.
            if (auto c = tag->attributes.find("color"); c != tag->attributes.end())
                if (auto col = named_color(c->second)) item.image.color = *col;
            items.push_back(std::move(item));
            i = end + 6;
            continue;
        }
        // Saved before any branch touches the style, as this is what the closing tag restores.
        // Branches that can reject a tag do so before they assign, so a rejected one leaves both
        // style and stack alone.
        TextStyle before = style;
        if (tag->name == "color") {
            std::optional<Color> c = named_color(tag->value);
            if (!c) {
                literal();
                continue;
            }
            style.color = c;
        } else if (tag->name == "wave") {
            // Starts from the defaults, not from an enclosing wave, so a nested tag replaces the
            // outer effect whole.
            WaveEffect w;
            w.amplitude = number_or(tag->attributes, "amp", w.amplitude);
            w.frequency = number_or(tag->attributes, "freq", w.frequency);
            w.connected = number_or(tag->attributes, "connected", 1.0f) != 0.0f;
            style.wave = w;
        } else if (tag->name == "rainbow") {
            RainbowEffect r;
            r.frequency = number_or(tag->attributes, "freq", r.frequency);
            r.saturation = number_or(tag->attributes, "sat", r.saturation);
            r.value = number_or(tag->attributes, "val", r.value);
            style.rainbow = r;
        } else if (tag->name == "b") {
            style.bold = true;
        } else if (tag->name == "i") {
            style.italic = true;
        } else if (tag->name == "center") {
            style.centered = true;
        } else if (tag->name == "font_size") {
            int size = 0;
            auto [p, ec] =
                std::from_chars(tag->value.data(), tag->value.data() + tag->value.size(), size);
            // Zero is refused because a font_size of 0 in TextStyle stands for the label's own
            // size.
            if (ec != std::errc() || size <= 0 || size > 512) {
                literal();
                continue;
            }
            style.font_size = size;
        }
        // A tag that is never closed simply stays in force to the end of the markup.
        stack.emplace_back(tag->name, before);
        ++open_count[tag->name];
        i = close + 1;
    }
    return items;
}

// Both "\n" and [br] come out as a newline, and [lb] and [rb] as the brackets they stand for.
std::string strip_rich_text(std::string_view markup) {
    std::string out;
    for (const RichItem& item : parse_rich_text(markup)) {
        if (item.kind == RichItem::Kind::TEXT)
            out += utf8_encode(item.text);
        else if (item.kind == RichItem::Kind::LINE_BREAK)
            out += '\n';
    }
    return out;
}

// Escaping "[" is enough, since a "]" with no opening bracket is already plain text: "[b]" becomes
// "[lb]b]", which parses back to "[b]". Going byte by byte is fine for UTF-8, where the bytes of
// longer characters never equal an ASCII bracket.
std::string escape_rich_text(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '[')
            out += "[lb]";
        else
            out += c;
    }
    return out;
}

}  // namespace engine
