#pragma once

#include <array>
#include <string_view>

namespace drib {

// The price index of a grid row from the texts of its seven skill boxes
// (PA, VE, HE, TA, CO, SP, FI), each read as a whole number.
int ValueIndexOfShownSkills(const std::array<std::string_view, 7>& texts);

}  // namespace drib
