#pragma once

#include <cstdint>
#include <vector>

namespace drib {

using Bytes = std::vector<std::uint8_t>;

}  // namespace drib
