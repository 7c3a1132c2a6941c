#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace drib {

// UTF-16 text as Windows programs write it (Notepad's and spreadsheets'
// "Unicode"): a byte order mark, then two bytes a unit in that order.
enum class Utf16Order { kLittleEndian, kBigEndian };

// The order a byte order mark at the start of `bytes` names; none without one.
std::optional<Utf16Order> Utf16MarkOf(std::string_view bytes);
inline constexpr std::size_t kUtf16MarkSize = 2;

// UTF-16 bytes (without their mark) to UTF-8. Text that is not UTF-16 (an
// odd byte at the end, a surrogate without its pair) gives the UTF-8 of what
// came before the fault instead, so that its place can be named.
struct Utf16Fault {
  std::string before;
};
std::variant<std::string, Utf16Fault> Utf16ToUtf8(std::string_view bytes, Utf16Order order);

// UTF-8 to UTF-16 bytes in `order`, without a mark; invalid UTF-8 bytes
// become U+FFFD.
std::string Utf8ToUtf16(std::string_view utf8, Utf16Order order);

// UTF-16 code units, as Windows gives and takes text (wide strings), to
// UTF-8 and back. A surrogate without its pair becomes U+FFFD, as do invalid
// UTF-8 bytes.
std::string Utf16UnitsToUtf8(std::u16string_view units);
std::u16string Utf8ToUtf16Units(std::string_view utf8);

// The length of the longest start of `utf8` that does not end inside a
// character: what a writer that converts text piece by piece converts now,
// keeping the rest until the next piece completes it. Bytes that can begin
// no character count as complete (they become U+FFFD).
std::size_t CompleteUtf8Length(std::string_view utf8);

}  // namespace drib
