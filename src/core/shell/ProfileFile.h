#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/common/Expected.h"

namespace drib {

// A Windows-style profile file: "[section]" lines, each followed by
// "key=value" lines. Section and key names match without regard to case;
// names and values are trimmed of surrounding blanks and a value in matching
// quotes loses them. The first matching section and key win. A UTF-8 byte
// order mark at the start of the file is skipped, and kept when writing. A
// file that starts with a UTF-16 byte order mark (Notepad's "Unicode") is
// read as UTF-16 and written back as UTF-16 in the same byte order; one that
// is not UTF-16 text after its mark reads as empty and is not written.

// The value, or the empty text for a missing or unreadable file, section or key.
// At most `kMaxProfileValue` characters are returned.
inline constexpr std::size_t kMaxProfileValue = 749;
std::string ReadProfileString(const std::filesystem::path& file, std::string_view section, std::string_view key);

// Sets the key, creating the file, section or key as needed; every other line
// of the file is kept byte for byte. New lines take the file's own line end
// (CRLF for a new file). A section, key or value holding a line break is
// refused and the file left as it is, as the break would start a new line.
std::optional<IoError> WriteProfileString(const std::filesystem::path& file, std::string_view section,
                                          std::string_view key, std::string_view value);

}  // namespace drib
