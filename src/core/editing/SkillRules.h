#pragma once

#include <optional>
#include <string>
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

inline constexpr int kHighestSkill = 15;

// The check of a skill box's text: the text it must be corrected to, or,
// when it stands, the value it holds (0..15). Not a number (the empty text
// included) becomes "0"; rounded to a whole number (halves to even), above
// 15 becomes "15" and below 0 becomes "0".
struct SkillCheck {
  std::optional<std::string> correction;
  int value = 0;
};
SkillCheck CheckSkillText(std::string_view text);

// A skill box read as a whole number, 0 when it holds no number.
int ShownSkill(std::string_view text);

// The arrow keys of a skill box. First the text becomes its value one up or
// one down; once that new text has been handled, a value left above 15
// (Up) or below 0 (Down) turns into "15".
std::string ArrowKeyStep(std::string_view text, bool up);
std::optional<std::string> ArrowKeyHold(std::string_view text, bool up);

}  // namespace drib
