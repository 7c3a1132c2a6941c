/*
 * Builds repeatable test inputs: seeded random bytes, mixed data from the demo generator,
 * repetitive prose, and RNC samples read from the "rnc" folder under DRIB_TEST_DATA.
 */
#include "support/TestInputs.h"

#include <array>
#include <random>

#include "demo/MixedData.h"
#include "support/TempDir.h"

namespace drib::testing {

Bytes RandomBytes(std::size_t size, std::uint32_t seed) {
  std::mt19937 random(seed);
  Bytes bytes(size);
  // Each byte is the low eight bits of one mt19937 draw, so a given seed always gives the same
  // bytes.
  for (std::uint8_t& byte : bytes) byte = static_cast<std::uint8_t>(random());
  return bytes;
}

Bytes MixedBytes(std::size_t size, std::uint32_t seed) { return demo::MixedBytes(size, seed); }

Bytes TextBytes() {
  const std::string paragraph =
      "The editor opens the data folder, lists the countries whose team files are present and shows the first "
      "team of the chosen one. Every player has a shirt number, a name, a position, a nationality, a face and "
      "seven skills; the team has a name, a coach, a division and two kits. ";
  std::string text;
  for (int i = 0; i < 40; ++i) text += std::to_string(i) + ". " + paragraph.substr(i % 50) + '\n';
  return Bytes(text.begin(), text.end());
}

std::filesystem::path RncSampleFolder() { return std::filesystem::path(DRIB_TEST_DATA) / "rnc"; }

Bytes RncSample(const std::string& name) { return ReadBytes(RncSampleFolder() / name); }

}  // namespace drib::testing
