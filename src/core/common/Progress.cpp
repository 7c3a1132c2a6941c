/*
 * Builds progress messages and the bytes that redraw one terminal line over the last; only the
 * width of the text on show is kept between calls.
 */
#include "core/common/Progress.h"

#include <algorithm>

namespace drib {
namespace {

// Characters, not bytes, of UTF-8 text: every byte that does not continue a character.
std::size_t CharacterCount(std::string_view text) {
  // UTF-8 continuation bytes have the form 10xxxxxx: "Ж1" has three bytes, of which two are
  // counted.
  return static_cast<std::size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

}  // namespace

std::string ProgressText(std::string_view action, std::string_view item, std::size_t index, std::size_t total) {
  std::string text(action);
  text += ' ';
  text += item;
  text += " (" + std::to_string(index + 1) + " of " + std::to_string(total) + ")";
  return text;
}

std::string ProgressLine::Show(std::string_view text) {
  const std::size_t width = CharacterCount(text);
  std::string line = "\r" + std::string(text);
  // Spaces blank the old tail, then a second return writes the text again so the cursor ends right
  // after it: going from width 10 to 7 adds three spaces.
  if (width < width_) line += std::string(width_ - width, ' ') + "\r" + std::string(text);
  width_ = width;
  return line;
}

std::string ProgressLine::Clear() {
  // Nothing is on show, so there is nothing to write.
  if (width_ == 0) return {};
  std::string line = "\r" + std::string(width_, ' ') + "\r";
  width_ = 0;
  return line;
}

}  // namespace drib
