#include "game/utils/math_utils.h"

#include <limits>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "engine/core/secure_random.h"

namespace game {

engine::Vec2 MathUtils::randv_circle(float min_radius, float max_radius, engine::Random& rng) {
    double u = rng.randf();
    double v = rng.randf();
    double min2 = double{min_radius} * min_radius;
    double max2 = double{max_radius} * max_radius;
    // The square root keeps the density even over the area instead of crowding the middle.
    double r = std::sqrt(u * (max2 - min2) + min2);
    double angle = v * 2.0 * std::numbers::pi;
    return {static_cast<float>(r * std::cos(angle)), static_cast<float>(r * std::sin(angle))};
}

std::vector<double> MathUtils::divide_into_random_parts(double total, int n, engine::Random& rng) {
    if (n <= 0) return {};
    if (n == 1) return {total};
    // Whole cut points; a total too large for an integer (or not a number) is cut as 0.
    int64_t whole =
        std::isfinite(total) && std::abs(total) < 9.0e18 ? static_cast<int64_t>(total) : 0;
    std::vector<double> points;
    points.reserve(static_cast<size_t>(n) + 1);
    for (int i = 0; i < n - 1; ++i)
        points.push_back(static_cast<double>(rng.randi_range(0, whole)));
    std::sort(points.begin(), points.end());
    points.insert(points.begin(), 0.0);
    points.push_back(total);
    std::vector<double> parts;
    parts.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) parts.push_back(std::floor(points[i + 1] - points[i]));
    return parts;
}

std::string MathUtils::generate_uuid() {
    std::array<uint8_t, 16> bytes{};
    if (!engine::secure_random_bytes(bytes)) {
        // Without the OS source an id must still differ between runs; a private stream keeps
        // the seeded game streams untouched.
        auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
        engine::Random fallback(static_cast<int64_t>(now) ^
                                static_cast<int64_t>(reinterpret_cast<uintptr_t>(&bytes)));
        for (uint8_t& b : bytes) b = static_cast<uint8_t>(fallback.randi());
    }
    bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0F) | 0x40);
    bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3F) | 0x80);
    constexpr char HEX[] = "0123456789abcdef";
    std::string out;
    out.reserve(36);
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) out += '-';
        out += HEX[bytes[i] >> 4];
        out += HEX[bytes[i] & 0x0F];
    }
    return out;
}

int64_t MathUtils::saturating_add(int64_t a, int64_t b) {
    int64_t sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}

}  // namespace game
