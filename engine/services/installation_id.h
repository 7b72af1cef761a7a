#pragma once
// A random identifier for this installation, made once and kept in a file, so an anonymous
// player stays the same player between starts.

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

class InstallationId {
public:
    static constexpr std::size_t LENGTH = 32;  // lower-case hexadecimal digits

    /// The identifier in `file`, or a new one written there when the file is missing or does
    /// not hold one. Nothing only when no secure random bytes could be had; an identifier that
    /// cannot be saved is still returned (and made anew next start).
    static std::optional<std::string> load_or_create(const std::filesystem::path& file);
};

}  // namespace engine
