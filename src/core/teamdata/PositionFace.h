#pragma once

#include <cstdint>
#include <optional>

namespace drib {

// The position (0..7) and face (0..2) packed into one byte as 32 x position + 8 x face.
struct PositionFace {
  int position = 0;
  std::optional<int> face;  // none when the byte holds no recognisable face
  bool operator==(const PositionFace&) const = default;
};

PositionFace DecodePositionFace(std::uint8_t byte);
std::uint8_t EncodePositionFace(int position, int face);

}  // namespace drib
