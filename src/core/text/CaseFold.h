#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace drib {

// Case-insensitive comparison of code-page bytes: every byte maps to the byte
// of its capital letter in the same code page (itself when it has none), so
// that "müller" finds "MÜLLER" without converting each name.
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
