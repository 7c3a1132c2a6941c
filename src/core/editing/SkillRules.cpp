/*
 * Reads the text typed into skill boxes. ParseNumber admits only plain decimal text and
 * RoundHalfEven makes it whole; the check, display and arrow-key functions each start from those
 * two. Only CheckSkillText clamps into 0..15 and reports a correction, while ShownSkill passes any
 * whole number through. The arrow keys use two calls: ArrowKeyStep first, then ArrowKeyHold on the
 * text it produced.
 */
#include "core/editing/SkillRules.h"

#include <array>
#include <cctype>
#include <cmath>
#include <string>

namespace drib {

std::optional<double> ParseNumber(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  std::size_t i = 0;
  // At most one leading sign and one decimal point are allowed. A sign or a point alone has no
  // digit and is refused, while "-.5" reaches stod as -0.5.
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  bool digits = false, point = false;
  for (; i < text.size(); ++i) {
    if (std::isdigit(static_cast<unsigned char>(text[i]))) {
      digits = true;
    } else if (text[i] == '.' && !point) {
      point = true;
    } else {
      return std::nullopt;
    }
  }
  if (!digits) return std::nullopt;
  return std::stod(std::string(text));
}

long long RoundHalfEven(double value) {
  const double floor = std::floor(value);
  const double fraction = value - floor;
  if (fraction > 0.5) return static_cast<long long>(floor) + 1;
  if (fraction < 0.5) return static_cast<long long>(floor);
  const auto lower = static_cast<long long>(floor);
  // On a tie, 2.5 gives 2 and 3.5 gives 4. For -2.5 the floor is -3, whose remainder -1 is not 0,
  // so the result is -2.
  return lower % 2 == 0 ? lower : lower + 1;
}

Rgb SkillColour(int value) {
  struct Band {
    int upTo;
    Rgb colour;
  };
  static constexpr std::array<Band, 6> kBands = {{
      {2, {0, 0, 0}},
      {5, {0, 100, 100}},
      {7, {155, 0, 0}},
      {10, {0, 50, 50}},
      {13, {0, 155, 0}},
      {15, {255, 0, 0}},
  }};
  // The first band whose bound reaches the value wins, so 6 takes the band up to 7. Negative
  // values take the first colour, and values above 15 take the last.
  for (const Band& band : kBands)
    if (value <= band.upTo) return band.colour;
  return kBands.back().colour;
}

SkillCheck CheckSkillText(std::string_view text) {
  const std::optional<double> number = ParseNumber(text);
  if (!number) return {"0", 0};
  const long long value = RoundHalfEven(*number);
  if (value > kHighestSkill) return {std::to_string(kHighestSkill), kHighestSkill};
  if (value < 0) return {"0", 0};
  // A text such as "15.0" stands uncorrected, with value 15.
  return {std::nullopt, static_cast<int>(value)};
}

int ShownSkill(std::string_view text) {
  const std::optional<double> number = ParseNumber(text);
  return number ? static_cast<int>(RoundHalfEven(*number)) : 0;
}

std::string ArrowKeyStep(std::string_view text, bool up) {
  const std::optional<double> number = ParseNumber(text);
  const long long value = number ? RoundHalfEven(*number) : 0;
  return std::to_string(up ? value + 1 : value - 1);
}

std::optional<std::string> ArrowKeyHold(std::string_view text, bool up) {
  const std::optional<double> number = ParseNumber(text);
  const long long value = number ? RoundHalfEven(*number) : 0;
  if (up ? value > kHighestSkill : value < 0) return std::to_string(kHighestSkill);
  return std::nullopt;
}

}  // namespace drib
