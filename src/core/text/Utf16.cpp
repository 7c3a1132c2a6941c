/*
 * Converts text between UTF-8 and UTF-16, either as bytes in a chosen byte order or as char16_t
 * code units. UTF-8 is read through NextCharacter, which advances a shared index and yields U+FFFD
 * for anything it cannot read. Both UTF-16 encoders split code points above U+FFFF into surrogate
 * pairs, and both decoders join pairs before writing through AppendUtf8. Utf16ToUtf8 stops at the
 * first fault and returns what it decoded so far, while Utf16UnitsToUtf8 puts U+FFFD in place of
 * an unpaired surrogate and carries on. CompleteUtf8Length lets a caller convert UTF-8 piece by
 * piece without splitting a character.
 */
#include "core/text/Utf16.h"

#include <cstdint>

namespace drib {
namespace {

// Picks the 1- to 4-byte form from the size of the code point; the callers pass values no higher
// than U+10FFFF, so a four-byte lead stays at or below 0xF4.
void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

void AppendUnit(std::string& out, char16_t unit, Utf16Order order) {
  // Splits the unit into its two bytes, e.g. 0x00E9 gives high 0x00 and low 0xE9, and
  // little-endian order writes the low byte first.
  const auto high = static_cast<char>(unit >> 8), low = static_cast<char>(unit & 0xFF);
  if (order == Utf16Order::kLittleEndian) {
    out += low;
    out += high;
  } else {
    out += high;
    out += low;
  }
}

// The length of the character a lead byte begins; 0 for a byte that begins none.
int SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

bool IsHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// The next character of UTF-8 text; U+FFFD for a byte that begins none.
char32_t NextCharacter(std::string_view utf8, std::size_t& i) {
  // The index moves past the lead even when the character turns out invalid, so the caller's loop
  // always advances.
  const auto lead = static_cast<unsigned char>(utf8[i++]);
  if (lead < 0x80) return lead;
  const int length = SequenceLength(lead);
  // A truncated sequence consumes only its lead, and each continuation byte after it then comes
  // back as a U+FFFD of its own.
  if (length == 0 || i + static_cast<std::size_t>(length - 1) > utf8.size()) return U'\uFFFD';
  // 0x7F >> length keeps the payload bits of the lead: 0x1F, 0x0F or 0x07. E.g. E2 82 AC: 0xE2 &
  // 0x0F = 2, then (2 << 6) | 0x02 = 0x82, then (0x82 << 6) | 0x2C = 0x20AC.
  char32_t cp = lead & (0x7F >> length);
  for (int k = 1; k < length; ++k) {
    const auto next = static_cast<unsigned char>(utf8[i]);
    // A byte that is not a continuation byte is left unconsumed, so it is read again as the start
    // of the next character.
    if ((next & 0xC0) != 0x80) return U'\uFFFD';
    cp = (cp << 6) | (next & 0x3F);
    ++i;
  }
  // Two-byte overlong forms cannot reach this line because SequenceLength rejects C0 and C1, so
  // only three- and four-byte ones are caught by value.
  const bool overlong = (length == 3 && cp < 0x800) || (length == 4 && cp < 0x10000);
  if (overlong || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return U'\uFFFD';
  return cp;
}

}  // namespace

std::optional<Utf16Order> Utf16MarkOf(std::string_view bytes) {
  // The mark is only detected here and is not removed from the bytes.
  if (bytes.starts_with("\xFF\xFE")) return Utf16Order::kLittleEndian;
  if (bytes.starts_with("\xFE\xFF")) return Utf16Order::kBigEndian;
  return std::nullopt;
}

std::variant<std::string, Utf16Fault> Utf16ToUtf8(std::string_view bytes, Utf16Order order) {
  std::string out;
  out.reserve(bytes.size());
  const auto unitAt = [&](std::size_t i) {
    const auto first = static_cast<unsigned char>(bytes[i]), second = static_cast<unsigned char>(bytes[i + 1]);
    return order == Utf16Order::kLittleEndian ? char16_t(first | second << 8) : char16_t(first << 8 | second);
  };
  std::size_t i = 0;
  // Steps two bytes at a time, and a surrogate pair consumes four through the extra i += 2 below.
  for (; i + 1 < bytes.size(); i += 2) {
    const char16_t unit = unitAt(i);
    // A low surrogate with no high surrogate before it ends the conversion with the text decoded
    // so far.
    if (unit >= 0xDC00 && unit <= 0xDFFF) return Utf16Fault{out};
    if (unit < 0xD800 || unit > 0xDBFF) {
      AppendUtf8(out, unit);
      continue;
    }
    // A high surrogate needs two more bytes for its partner, and with fewer left the text ends
    // inside a pair.
    if (i + 3 >= bytes.size()) return Utf16Fault{out};
    const char16_t low = unitAt(i + 2);
    if (low < 0xDC00 || low > 0xDFFF) return Utf16Fault{out};
    // E.g. D83D DE00: 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
    AppendUtf8(out, 0x10000 + ((char32_t(unit) - 0xD800) << 10) + (char32_t(low) - 0xDC00));
    i += 2;
  }
  // An odd byte left over after the last whole unit is a fault as well.
  if (i < bytes.size()) return Utf16Fault{out};
  return out;
}

std::string Utf8ToUtf16(std::string_view utf8, Utf16Order order) {
  std::string out;
  out.reserve(utf8.size() * 2);
  for (std::size_t i = 0; i < utf8.size();) {
    const char32_t cp = NextCharacter(utf8, i);
    if (cp < 0x10000) {
      AppendUnit(out, static_cast<char16_t>(cp), order);
    } else {
      // This reverses the join: 0x1F600 - 0x10000 = 0xF600, whose top ten bits 0x3D give D83D and
      // whose bottom ten bits 0x200 give DE00.
      AppendUnit(out, static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10)), order);
      AppendUnit(out, static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF)), order);
    }
  }
  return out;
}

std::string Utf16UnitsToUtf8(std::u16string_view units) {
  std::string out;
  out.reserve(units.size());
  for (std::size_t i = 0; i < units.size(); ++i) {
    const char32_t unit = units[i];
    // A high surrogate is joined only with a low surrogate directly after it, and ++i then
    // consumes that partner.
    if (IsHighSurrogate(unit) && i + 1 < units.size() && IsLowSurrogate(units[i + 1])) {
      AppendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (char32_t(units[++i]) - 0xDC00));
      continue;
    }
    // Any surrogate still unpaired here becomes U+FFFD instead of ending the conversion.
    AppendUtf8(out, IsHighSurrogate(unit) || IsLowSurrogate(unit) ? U'\uFFFD' : unit);
  }
  return out;
}

std::u16string Utf8ToUtf16Units(std::string_view utf8) {
  std::u16string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    const char32_t cp = NextCharacter(utf8, i);
    if (cp < 0x10000) {
      out += static_cast<char16_t>(cp);
    } else {
      out += static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10));
      out += static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF));
    }
  }
  return out;
}

std::size_t CompleteUtf8Length(std::string_view utf8) {
  // Only the last three bytes can belong to an unfinished character.
  const std::size_t earliest = utf8.size() > 3 ? utf8.size() - 3 : 0;
  // Walks back from the end to the nearest byte that is not a continuation byte and checks whether
  // its sequence reaches the end. E.g. "ab" E2 82 (size 4): 0x82 is skipped, and 0xE2 at position
  // 2 needs three bytes but 2 + 3 > 4, so the result is 2.
  for (std::size_t start = utf8.size(); start > earliest;) {
    const auto byte = static_cast<unsigned char>(utf8[--start]);
    if ((byte & 0xC0) == 0x80) continue;  // a continuation byte: its lead is further back
    const int length = SequenceLength(byte);
    const bool unfinished = length > 1 && start + static_cast<std::size_t>(length) > utf8.size();
    // A lead whose sequence fits, an ASCII byte and an invalid lead (length 0) all leave the whole
    // text complete.
    return unfinished ? start : utf8.size();
  }
  // Three trailing continuation bytes with no lead among them count as complete.
  return utf8.size();
}

}  // namespace drib
