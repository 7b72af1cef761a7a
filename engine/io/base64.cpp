/*
 * Converts between bytes and Base64 text by passing each group of three bytes and four symbols
 * through one 24-bit value. Encoding reads the alphabet by index, and decoding uses the inverse
 * table built from that same alphabet at compile time, so the two cannot drift apart. A refused
 * text yields nothing, not the bytes decoded so far.
 */
#include "engine/io/base64.h"

#include <array>

namespace engine {

namespace {

constexpr std::string_view ALPHABET =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int NOT_IN_ALPHABET = -1;

constexpr std::array<int, 256> _make_decode_table() {
    std::array<int, 256> table{};
    table.fill(NOT_IN_ALPHABET);
    for (std::size_t i = 0; i < ALPHABET.size(); ++i) {
        table[static_cast<unsigned char>(ALPHABET[i])] = static_cast<int>(i);
    }
    return table;
}

constexpr std::array<int, 256> DECODE = _make_decode_table();

}  // namespace

std::string Base64::encode(ByteView data) {
    std::string out;
    // Four symbols per started group of three: 4 bytes give (4 + 2) / 3 * 4 = 8.
    out.reserve((data.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= data.size(); i += 3) {
        std::uint32_t v = data[i] << 16 | data[i + 1] << 8 | data[i + 2];
        out += ALPHABET[v >> 18 & 63];
        out += ALPHABET[v >> 12 & 63];
        out += ALPHABET[v >> 6 & 63];
        out += ALPHABET[v & 63];
    }
    std::size_t rest = data.size() - i;
    if (rest > 0) {
        // Missing bytes count as zero bits: the single byte 0x4D gives 0x4D0000, symbols 19 and
        // 16, so "TQ==".
        std::uint32_t v = data[i] << 16 | (rest == 2 ? data[i + 1] << 8 : 0);
        out += ALPHABET[v >> 18 & 63];
        out += ALPHABET[v >> 12 & 63];
        out += rest == 2 ? ALPHABET[v >> 6 & 63] : '=';
        out += '=';
    }
    return out;
}

std::optional<Bytes> Base64::decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::size_t padding = 0;
    // The length check above guarantees at least four characters here, so looking two back stays
    // in range.
    if (!text.empty() && text.back() == '=') padding = text[text.size() - 2] == '=' ? 2 : 1;

    Bytes out;
    out.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        bool last = i + 4 == text.size();
        std::size_t symbols = last ? 4 - padding : 4;
        std::uint32_t v = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            // Only the counted padding is skipped; "=" anywhere else is looked up and refused. The
            // cast keeps bytes above 127 from becoming negative indices.
            int d = k < symbols ? DECODE[static_cast<unsigned char>(text[i + k])] : 0;
            if (d == NOT_IN_ALPHABET) return std::nullopt;
            v = v << 6 | static_cast<std::uint32_t>(d);
        }
        // Bits that no output byte carries must be zero, or two texts would give one result.
        if ((symbols == 2 && (v & 0xffff) != 0) || (symbols == 3 && (v & 0xff) != 0)) {
            return std::nullopt;
        }
        // "TQ==" arrives here as 0x4D0000 and gives back 0x4D; "TR==" left 0x1000 in the low bits
        // and was refused.
        out.push_back(static_cast<std::uint8_t>(v >> 16));
        if (symbols >= 3) out.push_back(static_cast<std::uint8_t>(v >> 8));
        if (symbols == 4) out.push_back(static_cast<std::uint8_t>(v));
    }
    return out;
}

}  // namespace engine
