/*
 * Reads and writes fixed-width text fields. Decoding stops at the first zero byte or at the
 * field's end. Encoding cuts the text at the width and zero-fills the rest.
 */
#include "core/teamdata/TextField.h"

#include <algorithm>

namespace drib {

std::string DecodeText(std::span<const std::uint8_t> field) {
  const auto end = std::find(field.begin(), field.end(), std::uint8_t{0});
  return std::string(field.begin(), end);
}

void EncodeText(std::string_view raw, std::span<std::uint8_t> field) {
  for (std::size_t i = 0; i < field.size(); ++i)
    field[i] = i < raw.size() ? static_cast<std::uint8_t>(raw[i]) : 0;
}

}  // namespace drib
