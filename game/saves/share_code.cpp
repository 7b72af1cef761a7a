/*
 * Packs a run into text for pasting and unpacks it again. encode puts a header before the gzip
 * stream and writes both as base64; decode undoes this in reverse, testing each layer before it
 * reads the next. _payload makes the first tests for both decode and is_valid.
 */
#include "game/saves/share_code.h"

#include <cstring>

#include "engine/core/log.h"
#include "engine/io/base64.h"
#include "engine/io/gzip.h"

namespace game {

namespace {

constexpr size_t MAGIC_SIZE = sizeof(ShareCode::SHARE_MAGIC) - 1;

std::string_view trimmed(std::string_view text) {
    const char* space = " \t\r\n\f\v";
    size_t first = text.find_first_not_of(space);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(space) - first + 1);
}

}  // namespace

std::string ShareCode::encode(const RunState& run) {
    std::string body = run.encode();
    std::optional<engine::Bytes> packed = engine::Gzip::compress(engine::as_bytes(body));
    // A body above MAX_BYTES gives no code, because decode refuses such a size.
    if (!packed || body.size() > MAX_BYTES) return "";
    engine::Bytes payload(SHARE_MAGIC, SHARE_MAGIC + MAGIC_SIZE);
    payload.push_back(SHARE_VERSION);
    uint32_t size = static_cast<uint32_t>(body.size());
    // Lowest byte first: a size of 300 is written as 44, 1, 0, 0.
    for (int shift = 0; shift < 32; shift += 8) payload.push_back((size >> shift) & 0xff);
    payload.insert(payload.end(), packed->begin(), packed->end());
    return engine::Base64::encode(payload);
}

std::optional<std::string> ShareCode::_payload(std::string_view code) {
    // The length is tested before decoding, so huge text is turned away early: the limit is 349526
    // * 4 = 1398104 characters.
    code = trimmed(code);
    // Four characters of base64 carry three bytes.
    if (code.empty() || code.size() > (MAX_BYTES + 2) / 3 * 4) return std::nullopt;
    std::optional<engine::Bytes> bytes = engine::Base64::decode(code);
    // The size test comes first so that memcmp here, and decode's reads of bytes 4 to 8, stay
    // inside the data.
    if (!bytes || bytes->size() < SHARE_HEADER_SIZE ||
        std::memcmp(bytes->data(), SHARE_MAGIC, MAGIC_SIZE) != 0)
        return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

bool ShareCode::is_valid(std::string_view code) {
    // The version, the stated size and the packing are not looked at, so decode may still refuse
    // the code.
    return _payload(code).has_value();
}

std::optional<RunState> ShareCode::decode(std::string_view code,
                                          const RunState::ItemLookup& lookup) {
    std::optional<std::string> payload = _payload(code);
    if (!payload) {
        engine::Log::warn("Share code: not base64 of a run");
        return std::nullopt;
    }
    if (static_cast<uint8_t>((*payload)[MAGIC_SIZE]) != SHARE_VERSION) {
        engine::Log::warn("Share code: version %s is not one this build reads",
                          static_cast<int>(static_cast<uint8_t>((*payload)[MAGIC_SIZE])));
        return std::nullopt;
    }
    uint32_t size = 0;
    // The cast to uint8_t comes first because char may be signed: a byte of 0x80 would otherwise
    // widen to 0xffffff80 and spoil the higher bytes.
    for (int i = 0; i < 4; ++i)
        size |= static_cast<uint32_t>(static_cast<uint8_t>((*payload)[MAGIC_SIZE + 1 + i]))
                << (8 * i);
    if (size == 0 || size > MAX_BYTES) {
        engine::Log::warn("Share code: a run of %s bytes is out of range",
                          static_cast<int64_t>(size));
        return std::nullopt;
    }
    std::string_view packed = std::string_view(*payload).substr(SHARE_HEADER_SIZE);
    std::optional<engine::Bytes> body = engine::Gzip::decompress(engine::as_bytes(packed), size);
    if (!body || body->size() != size) {
        engine::Log::warn("Share code: the run does not unpack to its stated %s bytes",
                          static_cast<int64_t>(size));
        return std::nullopt;
    }
    std::string text(body->begin(), body->end());
    return RunState::decode(text, lookup, SaveReader::Mode::REFUSE, "Share code");
}

}  // namespace game
