/*
 * Turns PO text into entries and a list of problems in one pass. `parse` cuts the text into lines
 * and feeds them in order to a `Reader`, a state machine whose `target_` says where a quoted
 * string belongs. Strings pile up in `key_` and `text_` until a blank line, a new entry, a comment
 * after msgstr or the end of input makes `_finish` keep or drop the entry. Parsing goes on after a
 * problem, so one call can report several.
 */
#include "engine/i18n/po_parser.h"

#include <optional>
#include <utility>

namespace engine {

namespace {

std::string_view _trim(std::string_view s) {
    std::size_t b = s.find_first_not_of(" \t\r");
    // Carriage returns count as blanks, so files with CRLF line ends read the same.
    if (b == std::string_view::npos) return {};
    std::size_t e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

bool _starts_with(std::string_view s, std::string_view prefix) {
    return s.substr(0, prefix.size()) == prefix;
}

// A keyword followed by white space, so "msgid" does not match "msgid_plural".
std::optional<std::string_view> _after_keyword(std::string_view line, std::string_view keyword) {
    // The size check also keeps the index on the next line in range.
    if (!_starts_with(line, keyword) || line.size() == keyword.size()) return std::nullopt;
    char next = line[keyword.size()];
    if (next != ' ' && next != '\t') return std::nullopt;
    return _trim(line.substr(keyword.size()));
}

// A double-quoted PO string with C escapes; nothing when it is not exactly one such string.
std::optional<std::string> _unquote(std::string_view s, std::string& error) {
    if (s.size() < 2 || s.front() != '"' || s.back() != '"') {
        error = "expected a text in double quotes";
        return std::nullopt;
    }
    std::string out;
    for (std::size_t i = 1; i + 1 < s.size(); ++i) {
        char c = s[i];
        if (c == '"') {
            error = "unescaped double quote inside a text";
            return std::nullopt;
        }
        if (c != '\\') {
            out += c;
            continue;
        }
        // The last character is the closing quote, so a backslash just before it has nothing to
        // escape: in "a\" it sits at index 2 of 4, and 2 + 2 >= 4.
        if (i + 2 >= s.size()) {
            error = "text ends in a lone backslash";
            return std::nullopt;
        }
        switch (s[++i]) {
            case 'n':
                out += '\n';
                break;
            case 't':
                out += '\t';
                break;
            case 'r':
                out += '\r';
                break;
            case '"':
                out += '"';
                break;
            case '\\':
                out += '\\';
                break;
            default:
                error = std::string("unknown escape \\") + s[i];
                return std::nullopt;
        }
    }
    return out;
}

class Reader {
public:
    PoParser::Result result;

    void line(int number, std::string_view raw) {
        std::string_view line = _trim(raw);
        if (line.empty()) return _finish();
        if (line[0] == '#') {
            // Comments stand before the entry they describe.
            if (target_ == Target::TEXT) _finish();
            if (_starts_with(line, "#,") && line.find("fuzzy") != std::string_view::npos) {
                next_fuzzy_ = true;
            }
            return;
        }
        if (auto rest = _after_keyword(line, "msgid")) {
            _finish();
            open_ = true;
            // `_finish` leaves the two next_ flags alone, so they survive blank lines up to this
            // msgid. Taking them resets them, and they mark this one entry only.
            fuzzy_ = std::exchange(next_fuzzy_, false);
            skip_entry_ = std::exchange(next_skipped_, false);
            key_line_ = number;
            target_ = Target::KEY;
            return _append(number, *rest);
        }
        if (auto rest = _after_keyword(line, "msgstr")) {
            // A second msgstr in the same entry also ends up here, as the target is then TEXT.
            if (target_ != Target::KEY) return _problem(number, "msgstr without a msgid before it");
            target_ = Target::TEXT;
            has_text_ = true;
            return _append(number, *rest);
        }
        if (line[0] == '"') {
            if (target_ == Target::NONE) return _problem(number, "text outside an entry");
            return _append(number, line);
        }
        if (_starts_with(line, "msgctxt")) {
            _finish();
            // The context comes before its msgid, so the skip is noted here and becomes
            // `skip_entry_` when that msgid opens the entry.
            next_skipped_ = true;
            target_ = Target::CONTEXT;
            return _problem(number, "contexts are not supported; entry skipped");
        }
        if (_starts_with(line, "msgid_plural") || _starts_with(line, "msgstr[")) {
            // Once the entry is skipped, its remaining plural lines pass silently, giving one
            // report per entry.
            if (!open_ || skip_entry_) return;
            skip_entry_ = true;
            return _problem(number, "plural forms are not supported; entry skipped");
        }
        _problem(number, "not a PO line");
    }

    void end() { _finish(); }

private:
    enum class Target { NONE, CONTEXT, KEY, TEXT };

    bool open_ = false;
    bool has_text_ = false;
    bool broken_ = false;
    bool fuzzy_ = false;
    bool skip_entry_ = false;  // an unsupported entry, read to its end and left out
    bool next_fuzzy_ = false;
    bool next_skipped_ = false;
    int key_line_ = 0;
    Target target_ = Target::NONE;
    std::string key_;
    std::string text_;

    void _problem(int line, std::string message) {
        result.problems.push_back({line, std::move(message)});
    }

    void _append(int number, std::string_view quoted) {
        if (skip_entry_ || target_ == Target::CONTEXT) return;
        std::string error;
        auto text = _unquote(quoted, error);
        if (!text) {
            // Only the first bad string of an entry mentions the drop; later ones still report
            // their own error.
            if (!broken_) error += "; entry dropped";
            broken_ = true;
            return _problem(number, error);
        }
        (target_ == Target::KEY ? key_ : text_) += *text;
    }

    void _finish() {
        if (open_ && !skip_entry_) {
            // A broken entry has already been reported, so it gets no second problem for a missing
            // msgstr.
            if (!has_text_ && !broken_) {
                _problem(key_line_, "msgid without msgstr; entry dropped");
            } else if (!broken_ && !fuzzy_ && !key_.empty() && !text_.empty()) {
                result.entries.push_back({std::move(key_), std::move(text_), key_line_});
            }
        }
        open_ = has_text_ = broken_ = fuzzy_ = skip_entry_ = false;
        target_ = Target::NONE;
        // Needed after the moves too, since a moved-from string has no specified content.
        key_.clear();
        text_.clear();
    }
};

}  // namespace

PoParser::Result PoParser::parse(std::string_view text) {
    // A UTF-8 byte order mark would keep the first line from matching any keyword.
    if (_starts_with(text, "\xEF\xBB\xBF")) text.remove_prefix(3);
    Reader reader;
    int number = 0;
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        reader.line(++number, text.substr(0, end));
        // For "a\nb", the first round drops 2 characters; the second finds no newline and drops
        // the rest, which ends the loop.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
    // The last entry may have no blank line after it, so it must be closed before the result is
    // moved out.
    reader.end();
    return std::move(reader.result);
}

}  // namespace engine
