/*
 * Produces a reproducible buffer of exactly the requested size from a seeded std::mt19937. In one
 * round out of four it appends a burst of 4..63 random bytes. In the other rounds it appends a
 * line of 2..7 words from kWords, followed by a number 0..999 and a newline.
 */
#include "demo/MixedData.h"

#include <array>
#include <random>
#include <string>

namespace drib::demo {

Bytes MixedBytes(std::size_t size, std::uint32_t seed) {
  static constexpr std::array<const char*, 12> kWords = {"KEEPER", "STRIKER", "UNITED", "ROVERS", "CITY", "TOWN",
                                                         "GOALS",  "SKILL",   "PACE",   "HEAD",   "FC",   "ATHLETIC"};
  std::mt19937 random(seed);
  Bytes bytes;
  while (bytes.size() < size) {
    if (random() % 4 == 0) {
      for (std::uint32_t i = 4 + random() % 60; i > 0; --i) bytes.push_back(static_cast<std::uint8_t>(random()));
      continue;
    }
    std::string line;
    for (std::uint32_t i = 2 + random() % 6; i > 0; --i) line += std::string(kWords[random() % kWords.size()]) + ' ';
    line += std::to_string(random() % 1000) + '\n';
    bytes.insert(bytes.end(), line.begin(), line.end());
  }
  // The last round can run past the requested size, so the buffer is cut to exactly size, which
  // can split a line or a burst.
  bytes.resize(size);
  return bytes;
}

}  // namespace drib::demo
