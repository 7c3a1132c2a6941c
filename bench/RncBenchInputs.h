#pragma once

// The inputs of the RNC benchmarks: generated team files and mixed data.
#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "DemoData.h"
#include "common/Bytes.h"

namespace drib::bench {

// Team files of 1 to 255 teams, as the Amiga edition's data folder holds them.
inline std::vector<Bytes> TeamFileSet() {
  std::vector<Bytes> files;
  std::uint32_t seed = 0;
  for (const int teams : {1, 3, 8, 20, 40, 100, 255}) {
    ++seed;
    files.push_back(demo::MakeTeamFileBytes(static_cast<int>(seed % 30 + 1), teams, seed));
  }
  return files;
}

// Lines of words and numbers with bursts of random bytes between them.
inline Bytes MixedData(std::size_t size) {
  static constexpr std::array<const char*, 12> kWords = {"KEEPER", "STRIKER", "UNITED", "ROVERS", "CITY", "TOWN",
                                                         "GOALS",  "SKILL",   "PACE",   "HEAD",   "FC",   "ATHLETIC"};
  std::mt19937 random(42);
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
  bytes.resize(size);
  return bytes;
}

inline std::size_t TotalSize(const std::vector<Bytes>& inputs) {
  std::size_t total = 0;
  for (const Bytes& input : inputs) total += input.size();
  return total;
}

}  // namespace drib::bench
