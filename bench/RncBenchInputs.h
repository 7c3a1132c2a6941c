#pragma once

// The inputs of the RNC benchmarks: the demo team files of the test data,
// generated team files and mixed data.
#include <array>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/common/Bytes.h"
#include "demo/DemoData.h"
#include "demo/MixedData.h"

namespace drib::bench {

// The three full-size demo team files (47, 182 and 254 teams): the yardstick
// for the packed size and the speed on the files users actually pack.
inline std::vector<Bytes> RncSamples(const std::vector<std::string>& names) {
  std::vector<Bytes> files;
  for (const std::string& name : names) {
    std::ifstream in(std::string(DRIB_TEST_DATA) + "/rnc/" + name, std::ios::binary);
    if (!in) throw std::runtime_error("missing test data: " + name);
    files.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  return files;
}

inline std::vector<Bytes> DemoTeamFiles() {
  return RncSamples({"demo-team-002.bin", "demo-team-003.bin", "demo-team-004.bin"});
}

// The same files as another packer packed them in method 1.
inline std::vector<Bytes> DemoTeamSamplesPacked() {
  return RncSamples({"demo-team-002.m1.rnc", "demo-team-003.m1.rnc", "demo-team-004.m1.rnc"});
}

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
inline Bytes MixedData(std::size_t size) { return demo::MixedBytes(size, 42); }

inline std::size_t TotalSize(const std::vector<Bytes>& inputs) {
  std::size_t total = 0;
  for (const Bytes& input : inputs) total += input.size();
  return total;
}

}  // namespace drib::bench
