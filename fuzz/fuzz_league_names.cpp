// The league names scanner over any executable bytes: every name found
// starts at its position, lies inside the bytes scanned, and a replacement
// name always has the room of the name it replaces.

#include <algorithm>

#include "FuzzCheck.h"
#include "core/exeedit/LeagueNames.h"

using namespace drib;
using namespace drib::exe;

extern "C" int DRIB_FUZZ_ENTRY(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  // The first byte picks the edition; the rest fills the scanned bytes over and over.
  const Edition edition = data[0] & 1 ? Edition::Amiga : Edition::Pc;
  const NameRegions& regions = NameRegionsOf(edition);
  const Position first =
      std::min_element(regions.begin(), regions.end(), [](auto& a, auto& b) { return a.first < b.first; })->first;
  const Position last = LastScannedPosition(regions);
  Bytes window(last - first + 1);
  for (std::size_t i = 0; i < window.size(); ++i) window[i] = data[1 + i % (size - 1)];

  const ByteWindow source{first, window};
  const std::vector<LeagueName> names = ScanNames(source, regions);
  for (const LeagueName& name : names) {
    if (name.bytes.empty()) {
      FUZZ_CHECK(name.position == 0);
      continue;
    }
    FUZZ_CHECK(name.position >= first && name.position + name.bytes.size() - 1 <= last);
    FUZZ_CHECK(source.at(name.position) == name.bytes.front());

    const std::size_t room = name.bytes.size();
    Bytes typed;
    std::transform(name.bytes.begin(), name.bytes.end(), std::back_inserter(typed), UpperCaseTyped);
    typed.resize(std::min<std::size_t>(typed.size(), data[0] >> 1));
    const std::optional<Bytes> replacement = ReplacementName(typed, room);
    FUZZ_CHECK(replacement && replacement->size() == room);
    FUZZ_CHECK(std::equal(typed.begin(), typed.end(), replacement->begin()));
    FUZZ_CHECK(std::all_of(replacement->begin() + static_cast<std::ptrdiff_t>(typed.size()), replacement->end(),
                           [](auto b) { return b == 0; }));
    typed.resize(room + 1, 'A');
    FUZZ_CHECK(!ReplacementName(typed, room));
  }
  return 0;
}
