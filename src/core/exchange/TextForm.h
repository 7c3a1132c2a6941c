#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace drib::exchange {

// A text field as a person reads and writes it: UTF-8 text converted through
// the chosen code page, for fields whose bytes come back from their text.
class TextForm {
 public:
  explicit TextForm(int codePage) : codePage_(codePage) {}

  int codePage() const { return codePage_; }

  // The text of the field (up to its first zero), in UTF-8.
  std::string Show(std::span<const std::uint8_t> field) const;

  // Whether writing Show(field) back gives the field's bytes: no byte after
  // the first zero, no control character and no byte the code page leaves undefined.
  bool IsPlain(std::span<const std::uint8_t> field) const;

  // The field bytes of `utf8` zero-filled to `width`, or why it does not fit.
  struct Refusal {
    std::string reason;
  };
  std::variant<std::string, Refusal> Encode(std::string_view utf8, std::size_t width) const;

 private:
  int codePage_;
};

}  // namespace drib::exchange
