#pragma once

#include <optional>
#include <string_view>

namespace drib {

struct Rgb {
  int red, green, blue;
  bool operator==(const Rgb&) const = default;
};

// A number as the editing boxes accept it: optional blanks and sign, digits
// with an optional decimal point. None for anything else, the empty text included.
std::optional<double> ParseNumber(std::string_view text);

// To the nearest whole number, halves to the even neighbour.
long long RoundHalfEven(double value);

// The text colour of a skill box by its value 0..15.
Rgb SkillColour(int value);

}  // namespace drib
