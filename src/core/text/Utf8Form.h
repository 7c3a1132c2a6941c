#pragma once

#include <string_view>

namespace drib {

// Whether text is valid UTF-8 (no stray continuation byte, no overlong form,
// no surrogate, nothing beyond U+10FFFF), and whether it holds any character
// beyond ASCII.
enum class Utf8Form { Invalid, Ascii, BeyondAscii };
Utf8Form Utf8FormOf(std::string_view text);

}  // namespace drib
