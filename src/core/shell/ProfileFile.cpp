/*
 * Reads and writes single keys of an INI-style settings file and keeps the rest of the file as it
 * was. Both paths decode the bytes through TextOf, which strips a byte order mark and turns UTF-16
 * into UTF-8. They then split the text into lines that keep their own endings and find the section
 * and key with Find; names match without regard to case. Writing edits, inserts or appends lines,
 * joins them again and encodes them back through ContentOf before the atomic write.
 */
#include "core/shell/ProfileFile.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <variant>
#include <vector>

#include "core/common/FileIO.h"
#include "core/text/Utf16.h"

namespace drib {
namespace {

struct Line {
  std::string text;    // without its line end
  std::string ending;  // "\r\n", "\n" or "" for a last line without one
};

// Joining text and ending of each line gives back the content byte for byte. A '\r' that is not
// before a '\n' stays in the text. "a\n" gives one line, not a trailing empty one, and empty
// content gives none.
std::vector<Line> SplitLines(std::string_view content) {
  std::vector<Line> lines;
  std::size_t start = 0;
  while (start < content.size()) {
    const std::size_t newline = content.find('\n', start);
    if (newline == std::string_view::npos) {
      lines.push_back({std::string(content.substr(start)), ""});
      break;
    }
    // The test newline > start keeps a '\r' from the line before from being taken for this line's.
    const bool crlf = newline > start && content[newline - 1] == '\r';
    const std::size_t textEnd = crlf ? newline - 1 : newline;
    lines.push_back({std::string(content.substr(start, textEnd - start)), crlf ? "\r\n" : "\n"});
    start = newline + 1;
  }
  return lines;
}

// Notepad starts a UTF-8 file with a byte order mark, and its "Unicode" is
// UTF-16 with one; the mark belongs to no line. A UTF-16 file is read as its
// text in UTF-8 and written back as UTF-16 in the same byte order, so that
// it never holds lines of two encodings.
constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

struct ProfileText {
  std::string body;                     // without the mark; UTF-8 for a UTF-16 file
  std::string mark;                     // the byte order mark the file starts with, if any
  std::optional<Utf16Order> utf16;      // the byte order of a UTF-16 file
};

// None for a file that starts with a UTF-16 mark but is not UTF-16 text.
std::optional<ProfileText> TextOf(std::string_view content) {
  if (const std::optional<Utf16Order> order = Utf16MarkOf(content)) {
    auto text = Utf16ToUtf8(content.substr(kUtf16MarkSize), *order);
    if (!std::holds_alternative<std::string>(text)) return std::nullopt;
    return ProfileText{std::move(std::get<std::string>(text)), std::string(content.substr(0, kUtf16MarkSize)), order};
  }
  if (content.starts_with(kUtf8ByteOrderMark))
    return ProfileText{std::string(content.substr(kUtf8ByteOrderMark.size())), std::string(kUtf8ByteOrderMark), {}};
  return ProfileText{std::string(content), "", {}};
}

std::string ContentOf(const ProfileText& text) {
  // The mark is put back as it was, ahead of the body encoded as the file was.
  return text.mark + (text.utf16 ? Utf8ToUtf16(text.body, *text.utf16) : text.body);
}

std::string_view Trim(std::string_view text) {
  // '\r' counts as blank, so a stray carriage return at a line's end spoils no name or value.
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

bool SameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           // Lengths must match first, then the bytes are compared pairwise after tolower.
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

std::optional<std::string_view> SectionName(std::string_view line) {
  line = Trim(line);
  // Text after the first ']' is ignored: "[Game] ; note" names the section "Game".
  if (line.size() < 2 || line.front() != '[') return std::nullopt;
  const std::size_t close = line.find(']');
  if (close == std::string_view::npos) return std::nullopt;
  return Trim(line.substr(1, close - 1));
}

struct KeyValue {
  std::string_view key, value;
};

// Splits at the first '=', so a value may hold '='. A value wrapped in the same quote mark at both
// ends loses them: key = "a b" gives a b.
std::optional<KeyValue> SplitKeyValue(std::string_view line) {
  const std::size_t equals = line.find('=');
  if (equals == std::string_view::npos) return std::nullopt;
  std::string_view value = Trim(line.substr(equals + 1));
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
    value = value.substr(1, value.size() - 2);
  return KeyValue{Trim(line.substr(0, equals)), value};
}

struct Location {
  std::optional<std::size_t> sectionLine;  // the "[section]" line
  std::size_t sectionEnd = 0;              // one past the section's last non-blank line
  std::optional<std::size_t> keyLine;
};

// Only the first section of the name counts, and the scan stops at the next section header after
// it. Of duplicate keys the first wins. sectionEnd skips trailing blank lines, so an inserted key
// goes before a blank separator line.
Location Find(const std::vector<Line>& lines, std::string_view section, std::string_view key) {
  Location where;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (auto name = SectionName(lines[i].text)) {
      if (where.sectionLine) break;
      if (SameName(*name, section)) {
        where.sectionLine = i;
        where.sectionEnd = i + 1;
      }
      continue;
    }
    if (!where.sectionLine) continue;
    if (!Trim(lines[i].text).empty()) where.sectionEnd = i + 1;
    if (where.keyLine) continue;
    if (auto pair = SplitKeyValue(lines[i].text); pair && SameName(pair->key, key)) where.keyLine = i;
  }
  return where;
}

}  // namespace

std::string ReadProfileString(const std::filesystem::path& file, std::string_view section, std::string_view key) {
  Expected<Bytes> bytes = ReadWholeFile(file);
  // A missing or unreadable file, broken UTF-16 text or a missing key all give an empty string,
  // the same as an empty value.
  if (!bytes) return {};
  const std::optional<ProfileText> text =
      TextOf(std::string_view(reinterpret_cast<const char*>(bytes.value().data()), bytes.value().size()));
  if (!text) return {};
  const std::vector<Line> lines = SplitLines(text->body);
  const Location where = Find(lines, section, key);
  if (!where.keyLine) return {};
  const std::string_view value = SplitKeyValue(lines[*where.keyLine].text)->value;
  // The value is cut to at most kMaxProfileValue bytes.
  return std::string(value.substr(0, kMaxProfileValue));
}

std::optional<IoError> WriteProfileString(const std::filesystem::path& file, std::string_view section,
                                          std::string_view key, std::string_view value) {
  // A line break would split the entry into other lines when the file is read again.
  for (const std::string_view part : {section, key, value})
    if (part.find_first_of("\r\n") != std::string_view::npos)
      return IoError{file.string(), "A line break cannot be stored in the settings file."};
  std::string content;
  std::error_code ec;
  // Without a file, the content starts empty and the write creates the file with the section and
  // key.
  if (std::filesystem::exists(file, ec)) {
    Expected<Bytes> bytes = ReadWholeFile(file);
    if (!bytes) return bytes.error();
    content.assign(bytes.value().begin(), bytes.value().end());
  }
  std::optional<ProfileText> text = TextOf(content);
  // Such a file is refused rather than overwritten.
  if (!text)
    return IoError{file.string(), "It starts with a UTF-16 byte order mark but is not UTF-16 text, so it is left as "
                                  "it is."};
  std::vector<Line> lines = SplitLines(text->body);
  const auto firstEnding =
      std::find_if(lines.begin(), lines.end(), [](const Line& line) { return !line.ending.empty(); });
  // New lines take the file's first line ending, or "\r\n" when the file has none.
  const std::string newline = firstEnding == lines.end() ? "\r\n" : firstEnding->ending;
  // A last line without an ending gets one, so an appended line does not run on from it.
  if (!lines.empty() && lines.back().ending.empty()) lines.back().ending = newline;

  const std::string keyLine = std::string(key) + "=" + std::string(value);
  const Location where = Find(lines, section, key);
  // The whole line is replaced, so the old spacing and quotes go, and the key takes the spelling
  // passed in.
  if (where.keyLine) {
    lines[*where.keyLine].text = keyLine;
  } else if (where.sectionLine) {
    // The key goes right after the section's last non-blank line.
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(where.sectionEnd), Line{keyLine, newline});
  } else {
    // A missing section is appended at the end of the file, followed by its key.
    lines.push_back({"[" + std::string(section) + "]", newline});
    lines.push_back({keyLine, newline});
  }

  text->body.clear();
  for (const Line& line : lines) text->body += line.text + line.ending;
  // The text is encoded back with the file's own mark and encoding.
  const std::string out = ContentOf(*text);
  return WriteFileAtomically(file, Bytes(out.begin(), out.end()));
}

}  // namespace drib
