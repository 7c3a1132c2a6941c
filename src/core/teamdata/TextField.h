#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace drib {

// Text fields hold one code-page byte per character, zero-filled to their
// width; a text as long as its field has no terminator.
std::string DecodeText(std::span<const std::uint8_t> field);
void EncodeText(std::string_view raw, std::span<std::uint8_t> field);

}  // namespace drib
