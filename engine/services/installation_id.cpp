/*
 * Reads back the stored identifier, trims trailing line breaks and spaces, and accepts it only
 * when the rest passes a strict check; otherwise it spells fresh random bytes as hexadecimal and
 * writes them to the file.
 */
#include "engine/services/installation_id.h"

#include <array>
#include <cstdint>

#include "engine/core/log.h"
#include "engine/core/secure_random.h"
#include "engine/io/files.h"

namespace engine {

namespace {

// Strict on purpose of form: upper-case digits or a leading space make the stored text malformed
// and lead to a new identifier.
bool _is_identifier(std::string_view text) {
    if (text.size() != InstallationId::LENGTH) return false;
    for (char c : text) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    return true;
}

}  // namespace

std::optional<std::string> InstallationId::load_or_create(const std::filesystem::path& file) {
    if (auto stored = Files::read_text(file)) {
        // A hand-edited file may have gained a line break; the identity must survive it.
        std::string_view text = *stored;
        while (!text.empty() &&
               (text.back() == '\n' || text.back() == '\r' || text.back() == ' ')) {
            text.remove_suffix(1);
        }
        if (_is_identifier(text)) return std::string(text);
        Log::warn("Installation id in [%s] is malformed; making a new one", file.string());
    }
    std::array<std::uint8_t, LENGTH / 2> bytes{};
    if (!secure_random_bytes(bytes)) return std::nullopt;
    static constexpr char HEX[] = "0123456789abcdef";
    std::string id;
    for (std::uint8_t b : bytes) {
        // High half first: 0x3f becomes "3f", so 16 bytes give the 32 digits _is_identifier asks
        // for.
        id += HEX[b >> 4];
        id += HEX[b & 15];
    }
    if (!file.parent_path().empty()) Files::make_folder(file.parent_path());
    Files::write_atomic(file, id);
    return id;
}

}  // namespace engine
