#pragma once
// Bytes from the operating system's cryptographically secure source, for identifiers that must
// not repeat between players. Never touches the seeded game streams.

#include <cstdint>
#include <span>

namespace engine {

/// Fills `out` from the OS (getrandom, else /dev/urandom). False, with `out` zeroed and a log
/// line, when the source cannot be read.
bool secure_random_bytes(std::span<uint8_t> out);

}  // namespace engine
