#pragma once
// The run share code: a run as text to paste on another device. Its payload is the four letters
// "QARN", the version byte 1, the little-endian 32-bit size of the run's record text and that
// text as one gzip stream, all written as standard base64. A pasted code is outside input: it is
// checked whole before any of it is used, and refused at the first thing wrong.

#include "game/data/run_state.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace game {

class ShareCode {
public:
    static constexpr char SHARE_MAGIC[] = "QARN";
    static constexpr uint8_t SHARE_VERSION = 1;
    static constexpr size_t SHARE_HEADER_SIZE = 9;
    /// No run comes near it, packed or unpacked.
    static constexpr size_t MAX_BYTES = 1 << 20;

    /// The code of a run; "" only when packing fails.
    static std::string encode(const RunState& run);
    /// The run of a code, or nothing (with a log line) when the code is not exactly one: white
    /// space around it is allowed; its header, its size, its packing and every field of the run
    /// are checked, and an item id `lookup` does not know refuses it.
    static std::optional<RunState> decode(std::string_view code,
                                          const RunState::ItemLookup& lookup);
    /// A quick look: base64 of at least a header that starts with the magic.
    static bool is_valid(std::string_view code);

private:
    static std::optional<std::string> _payload(std::string_view code);
};

}  // namespace game
