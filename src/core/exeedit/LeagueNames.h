#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/common/Bytes.h"
#include "core/exeedit/ExePositions.h"

namespace drib::exe {

// A name found in the executable: its bytes and the position of the first one.
// An entry the scan skipped over has no bytes and position 0.
struct LeagueName {
  Bytes bytes;
  Position position = 0;
};

// The executable's bytes from position `firstPosition` on.
struct ByteWindow {
  Position firstPosition = 1;
  const Bytes& bytes;
  std::uint8_t at(Position position) const { return bytes[OffsetOf(position) - OffsetOf(firstPosition)]; }
};

// The last position a scan of `regions` examines: one past the end of the region reaching furthest.
Position LastScannedPosition(const NameRegions& regions);

// Every name of the regions, scanned in order. In a region of separated names
// a byte 0..10 or 255 (and in the last kind a full stop too) ends a name once
// however many follow; the three-character region is cut into threes whatever
// the bytes are. Each region examines the byte after its last one too, and a
// code left unfinished by the three-character region is still the current
// name when the next region begins. `source` must reach LastScannedPosition.
std::vector<LeagueName> ScanNames(const ByteWindow& source, const NameRegions& regions);

// A character typed into a name: a to z and the code-page letters 225..249
// become the capitals 32 below them; anything else stays.
std::uint8_t UpperCaseTyped(std::uint8_t code);

// The bytes that replace a name of `room` bytes: the new text padded with
// zeros to the same length; none when the text does not fit.
std::optional<Bytes> ReplacementName(const Bytes& text, std::size_t room);

}  // namespace drib::exe
