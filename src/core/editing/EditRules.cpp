/*
 * Holds the editing-box rules: capitalising typed code-page bytes, turning box text into a shirt
 * number, and how much text a box selects when it gets the focus.
 */
#include "core/editing/EditRules.h"

#include <array>
#include <utility>

#include "core/editing/SkillRules.h"

namespace drib {

unsigned char CapitalOfTypedByte(unsigned char code) {
  // Each range lies exactly 32 above its capitals, so 97 ('a') becomes 65 ('A') and 225 becomes
  // 193; byte 250 and above stays as it is.
  constexpr std::array<std::pair<unsigned char, unsigned char>, 2> kSmallLetters = {{{97, 122}, {225, 249}}};
  for (const auto& [first, last] : kSmallLetters)
    if (code >= first && code <= last) return static_cast<unsigned char>(code - 32);
  return code;
}

std::string CapitalsOfTypedText(std::string_view codePageText) {
  std::string capitals(codePageText);
  for (char& c : capitals) c = static_cast<char>(CapitalOfTypedByte(static_cast<unsigned char>(c)));
  return capitals;
}

std::optional<std::uint8_t> ShirtNumberOfText(std::string_view text) {
  const std::optional<double> number = ParseNumber(text);
  if (!number) return std::nullopt;
  // Rounding happens before the range check, so -0.4 rounds to 0 and is kept, while 255.5 rounds
  // to 256 and gives none.
  const long long rounded = RoundHalfEven(*number);
  if (rounded < 0 || rounded > 255) return std::nullopt;
  return static_cast<std::uint8_t>(rounded);
}

int SelectLengthOnFocus(FocusBox box) {
  switch (box) {
    case FocusBox::ShirtNumber:
    case FocusBox::Skill:
      return 2;
    case FocusBox::PlayerName:
      return 22;
    case FocusBox::TeamName:
      return 16;
    case FocusBox::CoachName:
      return 23;
  }
  // This line is reached only for a value outside the five named boxes.
  return 0;
}

}  // namespace drib
