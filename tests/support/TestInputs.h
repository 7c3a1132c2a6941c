#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "core/common/Bytes.h"

namespace drib::testing {

Bytes RandomBytes(std::size_t size, std::uint32_t seed);

// Lines of words and numbers with bursts of random bytes between them, the
// kind of content a game's data files hold.
Bytes MixedBytes(std::size_t size, std::uint32_t seed);

// Plain prose, with the repetition of natural text.
Bytes TextBytes();

// A file of the RNC samples in the test data.
Bytes RncSample(const std::string& name);
std::filesystem::path RncSampleFolder();

}  // namespace drib::testing
