/*
 * Draws sixteen random bytes, stamps the version and variant bits into two of them and writes them
 * as hex text.
 */
#include "game/inventory/Guid.h"

#include "engine/core/Random.h"

#include <array>
#include <cstdint>

namespace game {

std::string NewGuid() {
    std::array<std::uint8_t, 16> bytes{};
    for (std::uint8_t& byte : bytes) byte = static_cast<std::uint8_t>(engine::Random::Range(0, 256));
    // Keeps the low four bits and sets the high digit: 0xab becomes 0x4b.
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0f) | 0x40);  // version 4
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3f) | 0x80);  // RFC 4122 variant

    static constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    text.reserve(36);
    for (std::size_t index = 0; index < bytes.size(); ++index) {
        // Hyphens before these bytes give groups of 8, 4, 4, 4 and 12 digits, 36 characters in
        // all.
        if (index == 4 || index == 6 || index == 8 || index == 10) text += '-';
        text += kHex[bytes[index] >> 4];
        text += kHex[bytes[index] & 0x0f];
    }
    return text;
}

}  // namespace game
