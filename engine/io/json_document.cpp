/*
 * Turns JSON text into the document's flat arrays and answers the lookups made on them. The static
 * `parse` cuts the text, seeds the string buffer with it and hands both to a `Parser`, which fills
 * nodes, child indices and unescaped strings in a single forward walk. Nodes refer to each other
 * and to their text by index and offset, so the arrays may grow while they are filled. The `Value`
 * methods at the end only read those arrays, turning a node's range back into elements, members or
 * text. A failure anywhere in the walk returns false up to `parse`, which drops the half-filled
 * document.
 */
#include "engine/io/json_document.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <tuple>

#include <locale.h>

namespace engine {

namespace {

// JSON allows just these four; the library's `isspace` would also let a vertical tab or a form
// feed through.
bool is_space(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Expects a code point up to 0x10FFFF that is no surrogate, which `_escape` ensures. The shifts
// bind tighter than `|`: 0x20AC gives 0xE0 | 2, 0x80 | 0x02 and 0x80 | 0x2C, the bytes E2 82 AC.
void append_utf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | cp >> 6);
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | cp >> 12);
        out += static_cast<char>(0x80 | (cp >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | cp >> 18);
        out += static_cast<char>(0x80 | (cp >> 12 & 0x3F));
        out += static_cast<char>(0x80 | (cp >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// The length of the well-formed UTF-8 sequence at `at` (no overlong forms, no surrogates,
// nothing past U+10FFFF), or 0.
std::size_t utf8_sequence(std::string_view text, std::size_t at) {
    auto byte = [&](std::size_t i) { return static_cast<uint8_t>(text[i]); };
    // The bounds test comes first, so a sequence cut off by the end of the text yields 0 rather
    // than a read past it.
    auto in = [&](std::size_t i, uint8_t low, uint8_t high) {
        return i < text.size() && byte(i) >= low && byte(i) <= high;
    };
    const uint8_t lead = byte(at);
    // C0 and C1 are left out because they could only begin overlong forms; a stray continuation
    // byte (80 to BF) falls through to the final 0.
    if (lead >= 0xC2 && lead <= 0xDF) return in(at + 1, 0x80, 0xBF) ? 2 : 0;
    if (lead >= 0xE0 && lead <= 0xEF) {
        // Only the second byte's range depends on the lead: after E0 anything below A0 would be
        // overlong, and after ED anything above 9F would be a surrogate.
        uint8_t low = lead == 0xE0 ? 0xA0 : 0x80, high = lead == 0xED ? 0x9F : 0xBF;
        return in(at + 1, low, high) && in(at + 2, 0x80, 0xBF) ? 3 : 0;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        // Likewise F0 needs at least 90 to reach U+10000, and F4 at most 8F to stay within
        // U+10FFFF.
        uint8_t low = lead == 0xF0 ? 0x90 : 0x80, high = lead == 0xF4 ? 0x8F : 0xBF;
        return in(at + 1, low, high) && in(at + 2, 0x80, 0xBF) && in(at + 3, 0x80, 0xBF) ? 4 : 0;
    }
    return 0;
}

// Numbers read as in the "C" locale, whatever the program's own.
double to_double(const std::string& token) {
    // Made once and kept for the life of the program. Under a locale with a decimal comma, plain
    // `strtod` would stop at the point and read 1.5 as 1.
    static const locale_t c_locale = ::newlocale(LC_NUMERIC_MASK, "C", locale_t{});
    return ::strtod_l(token.c_str(), nullptr, c_locale);
}

}  // namespace

// One pass over the text with a stack of the containers still open, so that no nesting is too
// deep to read.
class JsonDocument::Parser {
public:
    Parser(std::string_view text, JsonDocument& out) : text_(text), out_(out) {}

    bool parse() {
        if (!text_.empty() && static_cast<uint8_t>(text_[0]) == 0xEF) {
            if (!text_.starts_with("\xEF\xBB\xBF")) return false;
            at_ = 3;
        }
        // Each turn reads the start of one value. For `[1,2]` the first turn opens the array and
        // continues, the second reads 1 and its comma, the third reads 2 and the closing bracket,
        // which empties `open_` and ends the loop.
        for (;;) {
            if (!_skip_space()) return false;
            char c = text_[at_];
            // The node is made before its container is pushed on `open_`, so it is listed as a
            // child of its parent and not of itself. The outermost value thus gets index 0, where
            // `root` looks for it.
            uint32_t node = _new_node();
            if (c == '{' || c == '[') {
                ++at_;
                out_.nodes_[node].type = c == '{' ? Type::OBJECT : Type::ARRAY;
                open_.push_back({node, pending_.size()});
                if (!_skip_space()) return false;
                // An empty container is closed here and nowhere else, so in `[1,]` the bracket
                // after the comma is taken for a value and refused by `_scalar`.
                if (text_[at_] == (c == '{' ? '}' : ']')) {
                    ++at_;
                    if (!_close()) return false;
                } else if (c == '{' && !_key()) {
                    return false;
                } else {
                    continue;
                }
            } else if (!_scalar(node)) {
                return false;
            }
            if (!_after_value()) return false;
            if (open_.empty()) break;
        }
        while (at_ < text_.size() && is_space(text_[at_])) ++at_;
        // Anything but white space after the outermost value makes the whole text fail.
        return at_ == text_.size();
    }

private:
    struct Open {
        uint32_t node;
        std::size_t pending;  // where its children start in `pending_`
    };

    // Returns an index, since a pointer or reference into `nodes_` would dangle once a later node
    // makes the vector grow.
    uint32_t _new_node() {
        out_.nodes_.emplace_back();
        uint32_t node = static_cast<uint32_t>(out_.nodes_.size() - 1);
        if (!open_.empty()) pending_.push_back(node);
        return node;
    }

    // Passes over white space; false at the end of the text.
    bool _skip_space() {
        while (at_ < text_.size() && is_space(text_[at_])) ++at_;
        return at_ < text_.size();
    }

    // After a value: the separators and the closing brackets that follow it. True once the
    // next value may start, or the outermost one is done.
    bool _after_value() {
        // Loops because one value may end several containers: in `[[1]]` both brackets are
        // consumed after the 1.
        while (!open_.empty()) {
            if (!_skip_space()) return false;
            const bool object = out_.nodes_[open_.back().node].type == Type::OBJECT;
            char c = text_[at_++];
            // In an object the next name is read here, so the main loop always stands at a value.
            if (c == ',') return !object || (_skip_space() && _key());
            if (c != (object ? '}' : ']') || !_close()) return false;
        }
        return true;
    }

    // A member's name and its colon; the value follows.
    bool _key() {
        // Callers have just passed `_skip_space`, so there is a character to look at.
        if (text_[at_] != '"') return false;
        // The name is a node in `pending_` like any value, which makes an object's children
        // alternate between name and value.
        uint32_t node = _new_node();
        if (!_string(node)) return false;
        if (!_skip_space() || text_[at_] != ':') return false;
        ++at_;
        return true;
    }

    // Moves the innermost container's children from the tail of `pending_` into one unbroken run
    // of `children_`. In `[1,[2,3]]` the nodes are numbered 0 to 4; the inner array closes first
    // and stores 3, 4 at 0, then the outer one stores 1, 2 at 2. The result is true in every case.
    bool _close() {
        Open open = open_.back();
        open_.pop_back();
        Node& node = out_.nodes_[open.node];
        node.first = static_cast<uint32_t>(out_.children_.size());
        std::size_t count = pending_.size() - open.pending;
        // Names and values are both in `pending_`, so an object with four entries there has two
        // members.
        node.count = static_cast<uint32_t>(node.type == Type::OBJECT ? count / 2 : count);
        out_.children_.insert(out_.children_.end(), pending_.begin() + open.pending,
                              pending_.end());
        pending_.resize(open.pending);
        return true;
    }

    bool _scalar(uint32_t node) {
        char c = text_[at_];
        if (c == '"') return _string(node);
        if (c == '-' || is_digit(c)) return _number(node);
        for (auto [word, type, value] :
             {std::tuple{"true", Type::BOOLEAN, 1}, std::tuple{"false", Type::BOOLEAN, 0},
              std::tuple{"null", Type::NUL, 0}}) {
            // Only the beginning is compared; for `truex` the word matches and the left-over x is
            // refused by whoever reads on.
            if (text_.substr(at_).starts_with(word)) {
                at_ += std::string_view(word).size();
                out_.nodes_[node].type = type;
                out_.nodes_[node].integer = value;
                return true;
            }
        }
        return false;
    }

    bool _number(uint32_t node) {
        const std::size_t start = at_;
        auto digits = [&] {
            std::size_t from = at_;
            while (at_ < text_.size() && is_digit(text_[at_])) ++at_;
            return at_ > from;
        };
        const bool negative = text_[at_] == '-';
        if (negative) ++at_;
        // A leading zero stands alone: `01` reads as 0, and the 1 is then refused as neither
        // separator nor end.
        if (at_ < text_.size() && text_[at_] == '0')
            ++at_;
        else if (!digits())
            return false;
        bool whole = true;
        if (at_ < text_.size() && text_[at_] == '.') {
            ++at_;
            if (!digits()) return false;
            whole = false;
        }
        if (at_ < text_.size() && (text_[at_] == 'e' || text_[at_] == 'E')) {
            ++at_;
            if (at_ < text_.size() && (text_[at_] == '+' || text_[at_] == '-')) ++at_;
            if (!digits()) return false;
            whole = false;
        }
        const char* first = text_.data() + start;
        const char* last = text_.data() + at_;
        Node& n = out_.nodes_[node];
        // A whole number that does not fit its 64-bit type fails `from_chars` and falls through to
        // the floating case: 18446744073709551616, one past the unsigned range, becomes a FLOAT.
        // `-0` is an INTEGER of 0.
        if (whole && negative && std::from_chars(first, last, n.integer).ec == std::errc{}) {
            n.type = Type::INTEGER;
            return true;
        }
        if (whole && !negative &&
            std::from_chars(first, last, n.unsigned_integer).ec == std::errc{}) {
            n.type = Type::UNSIGNED;
            return true;
        }
        n.type = Type::FLOAT;
        n.floating = to_double(std::string(first, last));
        // 1e400 turns into infinity and is refused here.
        return std::isfinite(n.floating);
    }

    bool _string(uint32_t node) {
        ++at_;  // the opening quote
        const std::size_t start = at_;
        std::string unescaped;
        bool escaped = false;
        std::size_t plain_from = start;  // the bytes not yet copied to `unescaped`
        for (;;) {
            if (at_ >= text_.size()) return false;
            const auto c = static_cast<uint8_t>(text_[at_]);
            if (c == '"') break;
            // Raw control characters must be written as escapes inside a string.
            if (c < 0x20) return false;
            if (c >= 0x80) {
                std::size_t length = utf8_sequence(text_, at_);
                if (length == 0) return false;
                // The checked bytes stay in the plain run and are copied later, if at all.
                at_ += length;
                continue;
            }
            if (c != '\\') {
                ++at_;
                continue;
            }
            // The run before the escape goes in first, so plain and escaped parts join in their
            // order in the text.
            unescaped.append(text_.substr(plain_from, at_ - plain_from));
            escaped = true;
            if (!_escape(unescaped)) return false;
            plain_from = at_;
        }
        Node& n = out_.nodes_[node];
        n.type = Type::STRING;
        if (escaped) {
            unescaped.append(text_.substr(plain_from, at_ - plain_from));
            // Appended behind the text copy, so offsets handed out earlier stay valid. `"a\nb"` is
            // stored as three bytes; a string without escapes costs no extra storage.
            n.first = static_cast<uint32_t>(out_.strings_.size());
            n.count = static_cast<uint32_t>(unescaped.size());
            out_.strings_ += unescaped;
        } else {
            // The document's buffer starts with a copy of the text itself.
            n.first = static_cast<uint32_t>(start);
            n.count = static_cast<uint32_t>(at_ - start);
        }
        ++at_;  // the closing quote
        return true;
    }

    // One escape at `at_` (its backslash), appended to `out`.
    bool _escape(std::string& out) {
        if (++at_ >= text_.size()) return false;
        char c = text_[at_++];
        switch (c) {
            case '"':
            case '\\':
            case '/':
                out += c;
                return true;
            case 'b':
                out += '\b';
                return true;
            case 'f':
                out += '\f';
                return true;
            case 'n':
                out += '\n';
                return true;
            case 'r':
                out += '\r';
                return true;
            case 't':
                out += '\t';
                return true;
            case 'u':
                break;
            default:
                return false;
        }
        auto unit = _hex4();
        // A low surrogate with no high one before it is refused.
        if (!unit || (*unit >= 0xDC00 && *unit <= 0xDFFF)) return false;
        uint32_t cp = *unit;
        if (cp >= 0xD800 && cp <= 0xDBFF) {
            // A high surrogate is the first half of a pair written as two escapes.
            if (!text_.substr(at_).starts_with("\\u")) return false;
            at_ += 2;
            auto low = _hex4();
            if (!low || *low < 0xDC00 || *low > 0xDFFF) return false;
            // Each half carries ten bits: for D83D and DE00 that is 0x10000 + 0xF400 + 0x200 =
            // 0x1F600.
            cp = 0x10000 + ((cp - 0xD800) << 10) + (*low - 0xDC00);
        }
        append_utf8(out, cp);
        return true;
    }

    std::optional<uint32_t> _hex4() {
        // `at_` never passes the end of the text, so the subtraction cannot wrap.
        if (text_.size() - at_ < 4) return std::nullopt;
        uint32_t value = 0;
        for (int i = 0; i < 4; ++i) {
            int digit = hex_digit(text_[at_++]);
            if (digit < 0) return std::nullopt;
            value = value << 4 | static_cast<uint32_t>(digit);
        }
        return value;
    }

    std::string_view text_;
    JsonDocument& out_;
    std::size_t at_ = 0;
    std::vector<Open> open_;
    // A container's part starts at its `Open::pending`; nested ones sit behind it and are gone by
    // the time it closes.
    std::vector<uint32_t> pending_;  // the children of the open containers, in order
};

std::optional<JsonDocument> JsonDocument::parse(std::string_view text) {
    // A NUL byte ends the text, as it ends it for nlohmann's parser (from strings of C): what
    // follows is never read, and one inside a string or a word leaves it unfinished.
    text = text.substr(0, text.find('\0'));
    JsonDocument document;
    // Must come before the parser runs: unescaped strings are stored as offsets into the text and
    // read back from this copy.
    document.strings_.assign(text);
    // One node per eight bytes is an estimate that saves regrowth; more nodes still fit.
    document.nodes_.reserve(text.size() / 8 + 1);
    if (!Parser(text, document).parse()) return std::nullopt;
    return document;
}

// A fraction is dropped, so 2.9 gives 2. An unsigned value above the signed range wraps to a
// negative one; strings, containers and null give 0.
int64_t JsonDocument::Value::as_int64() const {
    switch (type()) {
        case Type::INTEGER:
        case Type::BOOLEAN:
            return node().integer;
        case Type::UNSIGNED:
            return static_cast<int64_t>(node().unsigned_integer);
        case Type::FLOAT:
            return static_cast<int64_t>(node().floating);
        default:
            return 0;
    }
}

// A negative integer wraps: -1 gives 18446744073709551615.
uint64_t JsonDocument::Value::as_uint64() const {
    switch (type()) {
        case Type::INTEGER:
        case Type::BOOLEAN:
            return static_cast<uint64_t>(node().integer);
        case Type::UNSIGNED:
            return node().unsigned_integer;
        case Type::FLOAT:
            return static_cast<uint64_t>(node().floating);
        default:
            return 0;
    }
}

// Unlike the integer conversions, a boolean gives 0 here, even when true.
double JsonDocument::Value::as_double() const {
    switch (type()) {
        case Type::INTEGER:
            return static_cast<double>(node().integer);
        case Type::UNSIGNED:
            return static_cast<double>(node().unsigned_integer);
        case Type::FLOAT:
            return node().floating;
        default:
            return 0.0;
    }
}

// Integers are cast straight to float, so they are rounded once rather than first to a double.
float JsonDocument::Value::as_float() const {
    switch (type()) {
        case Type::INTEGER:
            return static_cast<float>(node().integer);
        case Type::UNSIGNED:
            return static_cast<float>(node().unsigned_integer);
        case Type::FLOAT:
            return static_cast<float>(node().floating);
        default:
            return 0.0f;
    }
}

// The view points into the document's buffer and must not be used after the document is gone.
std::string_view JsonDocument::Value::as_string() const {
    if (!is_string()) return {};
    return std::string_view(document_->strings_).substr(node().first, node().count);
}

std::size_t JsonDocument::Value::size() const {
    // The type is checked because a string's `count` is its length in bytes, which is not a number
    // of elements.
    return is_array() || is_object() ? node().count : 0;
}

// `i` must be below `size()`; nothing checks it here. The result holds a pointer to the document.
JsonDocument::Value JsonDocument::Value::operator[](std::size_t i) const {
    return Value(document_, document_->children_[node().first + i]);
}

std::pair<std::string_view, JsonDocument::Value> JsonDocument::Value::member(std::size_t i) const {
    // Member `i` takes two slots, its name at 2i and its value at 2i + 1.
    const uint32_t* pair = &document_->children_[node().first + 2 * i];
    return {Value(document_, pair[0]).as_string(), Value(document_, pair[1])};
}

std::optional<JsonDocument::Value> JsonDocument::Value::find(std::string_view key) const {
    if (!is_object()) return std::nullopt;
    const std::string_view strings = document_->strings_;
    const uint32_t* pairs = document_->children_.data() + node().first;
    // Walks backwards so that the last of several equal names wins: in `{"a":1,"a":2}` the key a
    // finds 2. The search is linear in the number of members.
    for (std::size_t i = node().count; i-- > 0;) {
        const Node& name = document_->nodes_[pairs[2 * i]];
        if (name.count == key.size() && strings.substr(name.first, name.count) == key)
            return Value(document_, pairs[2 * i + 1]);
    }
    return std::nullopt;
}

}  // namespace engine
