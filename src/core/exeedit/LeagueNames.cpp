/*
 * Cuts the executable's name regions into names with one Scanner whose name counter and current
 * name carry from region to region, so names are numbered across all regions in scanning order.
 * UpperCaseTyped and ReplacementName prepare a typed name to go back over an old one of the same
 * length.
 */
#include "core/exeedit/LeagueNames.h"

#include <algorithm>

namespace drib::exe {

namespace {

bool IsSeparator(std::uint8_t v, RegionKind kind) {
  return v <= 10 || v == 255 || (kind == RegionKind::SeparatedNamesOrFullStop && v == '.');
}

// The state of one scan over all regions.
class Scanner {
 public:
  explicit Scanner(const ByteWindow& source) : source_(source) {}

  void ScanSeparated(const NameRegion& region) {
    StartRegion();
    separatorSeen_ = false;
    Position last = region.first;
    // The test comes before last is updated, so when last reaches region.last the body runs once
    // more at region.first + k_, one past the region. A run of separators ends the current name
    // only once, since separatorSeen_ stays set until a name byte comes.
    while (last <= region.last) {
      last = region.first + k_;
      const std::uint8_t v = source_.at(last);
      if (IsSeparator(v, region.kind)) {
        positionSet_ = false;
        ++k_;
        if (!separatorSeen_) {
          ++n_;
          separatorSeen_ = true;
        }
        b_ = 0;
      } else {
        Append(v, last);
        separatorSeen_ = false;
      }
    }
  }

  void ScanCodes(const NameRegion& region) {
    StartRegion();
    Position last = region.first;
    while (last <= region.last) {
      last = region.first + k_;
      const std::uint8_t v = source_.at(last);
      // Each code takes four passes: three Appends that advance k_, then one that only moves on to
      // the next name.
      if (codeBytes_ < 3) {
        Append(v, last);
        ++codeBytes_;
      } else {
        // The byte is read again as the first of the next code.
        positionSet_ = false;
        ++n_;
        codeBytes_ = 0;
        b_ = 0;
      }
    }
  }

  std::vector<LeagueName> TakeNames() { return std::move(names_); }

 private:
  void StartRegion() {
    k_ = 0;
    b_ = 0;
    positionSet_ = false;
  }

  void Append(std::uint8_t v, Position at) {
    // Entries between the last name and n_ are created empty with position 0.
    if (names_.size() <= n_) names_.resize(n_ + 1);
    LeagueName& name = names_[n_];
    // With b_ at 0 this empties the entry first: a name still current when a new region starts is
    // written over from its start, not extended.
    name.bytes.resize(std::min(name.bytes.size(), b_));
    name.bytes.push_back(v);
    if (!positionSet_) {
      name.position = at;
      positionSet_ = true;
    }
    ++b_;
    ++k_;
  }

  const ByteWindow& source_;
  std::vector<LeagueName> names_;
  std::size_t n_ = 0;  // the current name
  std::size_t b_ = 0;  // bytes of the current name so far
  Position k_ = 0;     // how far into the region
  bool positionSet_ = false;
  bool separatorSeen_ = false;
  int codeBytes_ = 0;  // bytes of the current three-character code
};

}  // namespace

Position LastScannedPosition(const NameRegions& regions) {
  Position last = 0;
  // One past each region's end because each region also reads that byte; for the PC table this
  // gives 1359303.
  for (const NameRegion& region : regions) last = std::max(last, region.last + 1);
  return last;
}

std::vector<LeagueName> ScanNames(const ByteWindow& source, const NameRegions& regions) {
  Scanner scanner(source);
  for (const NameRegion& region : regions) {
    if (region.kind == RegionKind::ThreeCharacterCodes)
      scanner.ScanCodes(region);
    else
      scanner.ScanSeparated(region);
  }
  return scanner.TakeNames();
}

std::uint8_t UpperCaseTyped(std::uint8_t code) {
  // Example: 'a' (97) becomes 'A' (65), and 225 becomes 193; digits and capitals pass unchanged.
  if ((code >= 'a' && code <= 'z') || (code >= 225 && code <= 249)) return static_cast<std::uint8_t>(code - 32);
  return code;
}

std::optional<Bytes> ReplacementName(const Bytes& text, std::size_t room) {
  // A text exactly room bytes long fits with no zero after it; "ABC" with room 5 gives A, B, C, 0,
  // 0.
  if (text.size() > room) return std::nullopt;
  Bytes bytes(room, 0);
  std::copy(text.begin(), text.end(), bytes.begin());
  return bytes;
}

}  // namespace drib::exe
