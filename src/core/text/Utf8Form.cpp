/*
 * Classifies text one character at a time. An ASCII byte passes on its own, and each multibyte
 * lead must be followed by the right number of continuation bytes, with the range of the second
 * byte narrowed by the lead. The first failure returns Invalid at once, and empty text counts as
 * Ascii.
 */
#include "core/text/Utf8Form.h"

namespace drib {

Utf8Form Utf8FormOf(std::string_view text) {
  bool beyondAscii = false;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    if (lead < 0x80) {
      ++i;
      continue;
    }
    std::size_t length = 0;
    // The narrowed ranges reject overlong forms (E0 needs A0 or above, F0 needs 90 or above),
    // surrogates (ED stops at 9F) and values past U+10FFFF (F4 stops at 8F).
    unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF)
      length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF)
      length = 3, low = lead == 0xE0 ? 0xA0 : 0x80, high = lead == 0xED ? 0x9F : 0xBF;
    else if (lead >= 0xF0 && lead <= 0xF4)
      length = 4, low = lead == 0xF0 ? 0x90 : 0x80, high = lead == 0xF4 ? 0x8F : 0xBF;
    else
      return Utf8Form::Invalid;
    if (i + length > text.size()) return Utf8Form::Invalid;
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if (k == 1 ? next < low || next > high : next < 0x80 || next > 0xBF) return Utf8Form::Invalid;
    }
    beyondAscii = true;
    i += length;
  }
  return beyondAscii ? Utf8Form::BeyondAscii : Utf8Form::Ascii;
}

}  // namespace drib
