#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace drib {

// Comparison of code-page bytes without regard to case or accents: every
// byte maps to the byte of its capital letter in the same code page (itself
// when it has none), and a letter that the system's transliteration makes a
// plain letter maps to that plain capital, so that "muller" finds "MÜLLER"
// and "sor" finds "SØRENSEN" without converting each name. Letters that
// transliterate to more than one (ß, Æ) and other scripts fold by case only.
class CaseFold {
 public:
  explicit CaseFold(int codePage);

  std::uint8_t Fold(std::uint8_t byte) const { return table_[byte]; }
  std::string Fold(std::string_view raw) const;
  // Whether `folded` (already folded) occurs in `raw`.
  bool Contains(std::string_view raw, std::string_view folded) const;

 private:
  std::array<std::uint8_t, 256> table_{};
};

}  // namespace drib
