#pragma once

#include <nlohmann/json.hpp>

namespace drib::exchange {

// Documents keep their fields in record order.
using Json = nlohmann::ordered_json;

}  // namespace drib::exchange
