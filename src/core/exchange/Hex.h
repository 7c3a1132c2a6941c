#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/common/Bytes.h"

namespace drib::exchange {

// Bytes as upper-case hexadecimal, two digits a byte.
std::string ToHex(std::span<const std::uint8_t> bytes);

// Hexadecimal (either case) to bytes; none when a digit is not hexadecimal
// or the count of digits is odd.
std::optional<Bytes> FromHex(std::string_view hex);

}  // namespace drib::exchange
