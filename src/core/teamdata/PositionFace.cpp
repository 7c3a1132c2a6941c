#include "core/teamdata/PositionFace.h"

namespace drib {

PositionFace DecodePositionFace(std::uint8_t byte) {
  // Tried in this order, as the game's own files are read.
  for (int face = 0; face <= 2; ++face) {
    const int rest = byte - 8 * face;
    if (rest >= 0 && rest % 32 == 0) return {rest / 32, face};
  }
  return {0, std::nullopt};
}

std::uint8_t EncodePositionFace(int position, int face) {
  return static_cast<std::uint8_t>(32 * position + 8 * face);
}

}  // namespace drib
