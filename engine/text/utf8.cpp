/*
 * Converts between UTF-8 and code points and finds or escapes malformed bytes.
 * `utf8_first_invalid` and `utf8_escape_invalid` both walk the text with `well_formed_length`,
 * while `utf8_decode` works out sequence lengths itself from the lead byte's top bits. Encoding
 * goes through `utf8_append` one code point at a time. The functions keep no state, and empty
 * input gives an empty result or no invalid position.
 */
#include "engine/text/utf8.h"

#include <fmt/format.h>

namespace engine {

namespace {

// The length of the well-formed sequence at `at`, or 0 (the table of well-formed byte
// sequences of the Unicode standard).
std::size_t well_formed_length(std::string_view text, std::size_t at) {
    // Reads 0 past the end. As 0 is no continuation byte, a cut-off sequence fails the range tests
    // without a length check of its own.
    auto byte = [&](std::size_t k) {
        return at + k < text.size() ? static_cast<unsigned char>(text[at + k]) : 0;
    };
    unsigned char lead = byte(0);
    auto in = [](unsigned char b, unsigned char low, unsigned char high) {
        return b >= low && b <= high;
    };
    if (lead < 0x80) return 1;
    // C0 and C1 could only start overlong forms, so two-byte leads begin at C2.
    if (in(lead, 0xC2, 0xDF)) return in(byte(1), 0x80, 0xBF) ? 2 : 0;
    if (in(lead, 0xE0, 0xEF)) {
        // After E0 a second byte below A0 would be overlong; after ED one above 9F would give a
        // surrogate.
        unsigned char low = lead == 0xE0 ? 0xA0 : 0x80, high = lead == 0xED ? 0x9F : 0xBF;
        return in(byte(1), low, high) && in(byte(2), 0x80, 0xBF) ? 3 : 0;
    }
    if (in(lead, 0xF0, 0xF4)) {
        // The bounds after F0 and F4 keep the result within U+10000 to U+10FFFF.
        unsigned char low = lead == 0xF0 ? 0x90 : 0x80, high = lead == 0xF4 ? 0x8F : 0xBF;
        return in(byte(1), low, high) && in(byte(2), 0x80, 0xBF) && in(byte(3), 0x80, 0xBF) ? 4 : 0;
    }
    return 0;
}

}  // namespace

std::u32string utf8_decode(std::string_view text) {
    std::u32string out;
    // Enough for any input, as a byte gives at most one code point.
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        unsigned char lead = static_cast<unsigned char>(text[i]);
        int extra = lead < 0x80         ? 0
                    : (lead >> 5) == 6  ? 1
                    : (lead >> 4) == 14 ? 2
                    : (lead >> 3) == 30 ? 3
                                        : -1;
        bool ok = extra >= 0 && i + extra < text.size();
        // The shifted mask keeps the lead's payload bits. E2 82 AC: the mask is 0F, leaving 2;
        // adding six bits per byte gives 82, then 20AC.
        char32_t cp = ok ? (extra == 0 ? lead : lead & (0x3F >> extra)) : 0;
        for (int k = 1; ok && k <= extra; ++k) {
            unsigned char next = static_cast<unsigned char>(text[i + k]);
            ok = (next & 0xC0) == 0x80;
            cp = (cp << 6) | (next & 0x3F);
        }
        if (!ok) {
            out.push_back(U'\uFFFD');  // one replacement per bad byte, then resynchronise
            // Skipping a single byte keeps what follows: E2 41 decodes as U+FFFD and "A".
            ++i;
            continue;
        }
        out.push_back(cp);
        i += extra + 1;
    }
    return out;
}

void utf8_append(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        // The reverse of decoding: 20AC splits into 2, 02 and 2C, written as E2 82 AC.
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

std::string utf8_encode(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t cp : text) utf8_append(out, cp);
    return out;
}

std::optional<std::size_t> utf8_first_invalid(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        std::size_t length = well_formed_length(text, i);
        if (length == 0) return i;
        // The length is at least 1 here, so the loop moves on.
        i += length;
    }
    return std::nullopt;
}

std::string utf8_escape_invalid(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        std::size_t length = well_formed_length(text, i);
        if (length == 0) {
            out += fmt::format("\\x{:02x}", static_cast<unsigned char>(text[i]));
            // Resumes at the very next byte, so a text ending in a lone E2 82 gives "\xe2\x82".
            ++i;
        } else {
            out.append(text.substr(i, length));
            i += length;
        }
    }
    return out;
}

// Compares with plain ASCII bounds, so neither the locale nor the signedness of `char` matters.
std::string ascii_lower(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

}  // namespace engine
