#pragma once

#include <cstddef>
#include <cstdint>

#include "core/common/Bytes.h"

namespace drib::demo {

// Lines of words and numbers with bursts of random bytes between them, the
// kind of content a game's data files hold. The same seed gives the same bytes.
Bytes MixedBytes(std::size_t size, std::uint32_t seed);

}  // namespace drib::demo
