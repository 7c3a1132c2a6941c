#include "exchange/CsvImport.h"

#include <algorithm>
#include <optional>

#include "teamdata/ReferenceTables.h"
#include "text/CodePage.h"

namespace drib {
namespace {
constexpr char kSeparator = ';';
constexpr std::size_t kNeededSeparators = 3;
constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

std::vector<std::string_view> SplitLines(std::string_view text, std::size_t wanted) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  while (start < text.size() && lines.size() < wanted) {
    const std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) {
      lines.push_back(text.substr(start));
      break;
    }
    lines.push_back(text.substr(start, end - start));
    start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
  }
  return lines;
}

std::size_t SeparatorsFromSecondCharacter(std::string_view line) {
  return line.size() < 2 ? 0 : static_cast<std::size_t>(std::count(line.begin() + 1, line.end(), kSeparator));
}

enum class Utf8Form { Invalid, Ascii, BeyondAscii };

// Valid UTF-8 has no stray continuation byte, no overlong form, no surrogate
// and nothing beyond U+10FFFF.
Utf8Form Utf8FormOf(std::string_view text) {
  bool beyondAscii = false;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    if (lead < 0x80) {
      ++i;
      continue;
    }
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF) length = 3, low = lead == 0xE0 ? 0xA0 : 0x80, high = lead == 0xED ? 0x9F : 0xBF;
    else if (lead >= 0xF0 && lead <= 0xF4) length = 4, low = lead == 0xF0 ? 0x90 : 0x80, high = lead == 0xF4 ? 0x8F : 0xBF;
    else return Utf8Form::Invalid;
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

std::size_t Utf8SequenceLength(unsigned char lead) {
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

// The first character of a UTF-8 line that the code page cannot hold, with
// its column counted in characters from 1.
struct MissingCharacter {
  std::size_t column;
  std::string character;
};
std::optional<MissingCharacter> FirstCharacterWithoutByte(std::string_view line, int codePage) {
  if (CodePageToUtf8(Utf8ToCodePage(line, codePage), codePage) == line) return std::nullopt;
  std::size_t column = 1;
  for (std::size_t i = 0; i < line.size(); ++column) {
    const std::size_t length = std::min(Utf8SequenceLength(static_cast<unsigned char>(line[i])), line.size() - i);
    const std::string_view character = line.substr(i, length);
    if (CodePageToUtf8(Utf8ToCodePage(character, codePage), codePage) != character)
      return MissingCharacter{column, std::string(character)};
    i += length;
  }
  return std::nullopt;
}

template <std::size_t N>
int IndexOf(const std::array<std::string_view, N>& table, std::string_view text) {
  const auto found = std::find(table.begin(), table.end(), text);
  return found == table.end() ? 0 : static_cast<int>(found - table.begin());
}
}  // namespace

std::vector<std::string> SplitCsvLine(std::string_view line) {
  // Separator positions, then the line's length as the last bound.
  std::vector<std::size_t> bounds;
  for (std::size_t at = line.find(kSeparator, 1); line.size() > 1 && at != std::string_view::npos;
       at = line.find(kSeparator, at + 1))
    bounds.push_back(at);
  const std::size_t separators = bounds.size();
  bounds.push_back(line.size());

  std::vector<std::string> fields;
  fields.emplace_back(line.substr(0, separators ? bounds[0] : line.size()));
  for (std::size_t j = 0; j < separators; ++j) {
    const std::size_t from = bounds[j] + 1;
    // Fields 2 and 3 stop before the next separator; later ones take it in.
    const std::size_t to = j < 2 ? bounds[j + 1] : std::min(bounds[j + 1] + 1, line.size());
    fields.emplace_back(line.substr(from, to - from));
  }
  return fields;
}

std::variant<std::array<CsvRow, kCsvRows>, CsvRefusal> ReadCsvImport(const Bytes& file, int codePage) {
  std::string_view text(reinterpret_cast<const char*>(file.data()), file.size());
  const bool byteOrderMark = text.starts_with(kUtf8ByteOrderMark);
  if (byteOrderMark) text.remove_prefix(kUtf8ByteOrderMark.size());
  const std::vector<std::string_view> lines = SplitLines(text, kCsvRows);
  if (lines.size() < kCsvRows)
    return CsvRefusal{0, 0, "it has " + std::to_string(lines.size()) + " lines; one for each of the 16 players is needed"};
  // Only the lines read decide the encoding; what follows them never matters.
  const Utf8Form form =
      Utf8FormOf(text.substr(0, static_cast<std::size_t>(lines.back().data() + lines.back().size() - text.data())));
  if (byteOrderMark && form == Utf8Form::Invalid)
    return CsvRefusal{0, 0, "it starts with a UTF-8 byte order mark but is not UTF-8 text"};
  const bool utf8 = byteOrderMark || form == Utf8Form::BeyondAscii;

  std::array<CsvRow, kCsvRows> rows;
  for (std::size_t k = 0; k < kCsvRows; ++k) {
    if (SeparatorsFromSecondCharacter(lines[k]) < kNeededSeparators)
      return CsvRefusal{k + 1, 0, "it needs four fields separated by semicolons: number;name;nationality;position"};
    std::string line(lines[k]);
    if (utf8) {
      if (const std::optional<MissingCharacter> missing = FirstCharacterWithoutByte(line, codePage))
        return CsvRefusal{k + 1, missing->column,
                          "the character \"" + missing->character + "\" has no byte in " + CodePageName(codePage)};
      line = Utf8ToCodePage(line, codePage);
    }
    const std::vector<std::string> fields = SplitCsvLine(line);
    rows[k] = {fields[0], fields[1], fields[2], fields[3]};
  }
  return rows;
}

int NationalityCode(std::string_view text) { return IndexOf(kNationalityCodes, text); }
int PositionCode(std::string_view text) { return IndexOf(kPositionLabels, text); }

}  // namespace drib
