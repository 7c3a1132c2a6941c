#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace drib {

// Names are typed in capitals: a typed code-page byte 97..122 ("a".."z") or
// 225..249 (the small letters of the upper half in the Greek and Western
// code pages) becomes the byte 32 lower; every other byte passes unchanged.
unsigned char CapitalOfTypedByte(unsigned char code);
// The same rule over code-page text, byte by byte: a name comes out the same
// whether it is typed or imported ("Straße" gives "STRAßE" either way).
std::string CapitalsOfTypedText(std::string_view codePageText);

// The shirt number a box's text stores, or none when the text must become
// "1": not a number (the empty text included), or a number that rounds
// (halves to even) outside the byte's 0..255.
std::optional<std::uint8_t> ShirtNumberOfText(std::string_view text);
inline constexpr const char* kShirtNumberCorrection = "1";

// The boxes that select their text when they get the focus, and how many
// characters from the start they select. The coach box selects one less than
// it holds, so the last character of a full coach name stays unselected.
enum class FocusBox { ShirtNumber, Skill, PlayerName, TeamName, CoachName };
int SelectLengthOnFocus(FocusBox box);

}  // namespace drib
