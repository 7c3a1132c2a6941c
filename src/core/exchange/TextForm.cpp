/*
 * Converts fixed-width text fields between code-page bytes and UTF-8 through the CodePage helpers.
 * Show decodes the field up to its first zero. IsPlain tells whether that text alone would rebuild
 * the exact bytes. Encode goes the other way and checks every conversion by converting it back.
 */
#include "core/exchange/TextForm.h"

#include <algorithm>

#include "core/teamdata/TextField.h"
#include "core/text/CodePage.h"

namespace drib::exchange {
namespace {

// Length of a UTF-8 sequence from its lead byte, so 0xC3 gives 2. ASCII and stray continuation
// bytes give 1, so the loop that calls this still advances.
std::size_t SequenceLength(unsigned char lead) {
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

// C0 controls, DEL and the C1 controls (which stand for undefined bytes).
bool HasControlCharacter(std::string_view utf8) {
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const auto c = static_cast<unsigned char>(utf8[i]);
    if (c < 0x20 || c == 0x7F) return true;
    // The C1 controls U+0080..U+009F are encoded in UTF-8 as 0xC2 followed by 0x80..0x9F.
    if (c == 0xC2 && i + 1 < utf8.size() && static_cast<unsigned char>(utf8[i + 1]) <= 0x9F) return true;
  }
  return false;
}

}  // namespace

std::string TextForm::Show(std::span<const std::uint8_t> field) const {
  return CodePageToUtf8(DecodeText(field), codePage_);
}

bool TextForm::IsPlain(std::span<const std::uint8_t> field) const {
  const std::string raw = DecodeText(field);
  // Bytes after the decoded text must all be zero, because Show drops them and a nonzero one could
  // not come back.
  if (std::any_of(field.begin() + static_cast<std::ptrdiff_t>(raw.size()), field.end(),
                  [](std::uint8_t b) { return b != 0; }))
    return false;
  const std::string shown = CodePageToUtf8(raw, codePage_);
  return !HasControlCharacter(shown) && Utf8ToCodePage(shown, codePage_) == raw;
}

std::variant<std::string, TextForm::Refusal> TextForm::Encode(std::string_view utf8, std::size_t width) const {
  if (utf8.find('\0') != std::string_view::npos) return Refusal{"holds a zero character, which would end the text"};
  std::string raw = Utf8ToCodePage(utf8, codePage_);
  // The whole text is converted back first; the search for one character runs only when that
  // fails.
  if (CodePageToUtf8(raw, codePage_) != utf8) {
    // Find the first character that does not come back, to name it.
    for (std::size_t i = 0; i < utf8.size();) {
      // The min keeps a sequence that is cut off at the end of the text from reading past it.
      const std::size_t length = std::min(SequenceLength(static_cast<unsigned char>(utf8[i])), utf8.size() - i);
      const std::string_view character = utf8.substr(i, length);
      if (CodePageToUtf8(Utf8ToCodePage(character, codePage_), codePage_) != character)
        return Refusal{"the character \"" + std::string(character) + "\" has no byte in " + CodePageName(codePage_)};
      i += length;
    }
    // Reached when each character converts back on its own but the whole text does not.
    return Refusal{"does not convert to " + CodePageName(codePage_)};
  }
  if (raw.size() > width)
    return Refusal{"is " + std::to_string(raw.size()) + " characters long; the field holds " + std::to_string(width)};
  // The field is zero-filled to its width, so shorter text ends at the first zero.
  raw.resize(width, '\0');
  return raw;
}

}  // namespace drib::exchange
