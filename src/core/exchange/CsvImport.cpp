#include "core/exchange/CsvImport.h"

#include <algorithm>
#include <optional>

#include "core/editing/EditRules.h"
#include "core/editing/SkillRules.h"
#include "core/teamdata/ReferenceTables.h"
#include "core/text/CodePage.h"
#include "core/text/Utf16.h"
#include "core/text/Utf8Form.h"

namespace drib {
namespace {
constexpr char kSeparator = ';';
constexpr char kQuote = '"';
constexpr std::size_t kFields = 4;
constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kFieldsWanted = "number;name;nationality;position";

std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  while (start < text.size()) {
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

// The text of the file, in UTF-8 when a byte order mark says it is Unicode.
struct FileText {
  std::string text;
  bool marked = false;  // UTF-8 or UTF-16 by its mark
};
std::variant<FileText, CsvRefusal> TextOfFile(const Bytes& file) {
  const std::string_view bytes(reinterpret_cast<const char*>(file.data()), file.size());
  if (const std::optional<Utf16Order> order = Utf16MarkOf(bytes)) {
    auto text = Utf16ToUtf8(bytes.substr(kUtf16MarkSize), *order);
    if (auto* fault = std::get_if<Utf16Fault>(&text)) {
      // A fault after every line that can be read (a header, 16 rows, and a
      // line that shows whether more rows follow) does not matter.
      const std::size_t line = SplitLines(fault->before + "|").size();
      if (line <= kCsvRows + 2)
        return CsvRefusal{line, 0, "it starts with a UTF-16 byte order mark but is not UTF-16 text"};
      fault->before.resize(fault->before.find_last_of("\r\n") + 1);
      return FileText{std::move(fault->before), true};
    }
    return FileText{std::move(std::get<std::string>(text)), true};
  }
  if (bytes.starts_with(kUtf8ByteOrderMark)) return FileText{std::string(bytes.substr(kUtf8ByteOrderMark.size())), true};
  return FileText{std::string(bytes), false};
}

// A field's text as a message quotes it: in UTF-8, and cut when long.
std::string Quoted(std::string_view codePageText, int codePage) {
  constexpr std::size_t kLongest = 24;
  const std::string shown = CodePageToUtf8(codePageText.substr(0, kLongest), codePage);
  return "\"" + shown + (codePageText.size() > kLongest ? "...\"" : "\"");
}

// The column, in characters from 1, of the byte at `offset`.
std::size_t ColumnOf(std::string_view line, std::size_t offset, bool utf8) {
  if (!utf8) return offset + 1;
  return 1 + static_cast<std::size_t>(std::count_if(line.begin(), line.begin() + static_cast<std::ptrdiff_t>(offset),
                                                    [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// A zero byte is no character of a roster: text with zeros between its
// letters is UTF-16 that lacks its byte order mark.
std::optional<CsvRefusal> ZeroByteIn(const std::vector<std::string_view>& lines, std::size_t count, bool utf8) {
  for (std::size_t k = 0; k < lines.size() && k < count; ++k)
    if (const std::size_t zero = lines[k].find('\0'); zero != std::string_view::npos)
      return CsvRefusal{k + 1, ColumnOf(lines[k], zero, utf8),
                        "a zero byte, as UTF-16 text without its byte order mark has; save the file as UTF-8, or "
                        "as UTF-16 with the mark"};
  return std::nullopt;
}

// A header names the columns: four fields or more, the first no number. A
// line of fewer fields is a row too short, and is refused as one.
bool IsHeader(std::string_view firstLine) {
  const auto split = SplitCsvLine(firstLine);
  const auto* fields = std::get_if<std::vector<CsvField>>(&split);
  return fields && fields->size() >= kFields && !ParseNumber(fields->front().text);
}

template <std::size_t N>
std::optional<int> FindIndex(const std::array<std::string_view, N>& table, std::string_view text) {
  const auto found = std::find(table.begin(), table.end(), text);
  if (found == table.end()) return std::nullopt;
  return static_cast<int>(found - table.begin());
}

// One row from its line of code-page bytes, or why it is refused.
std::variant<CsvRow, CsvRefusal> RowOfLine(const std::string& line, std::size_t lineNumber, int codePage) {
  auto split = SplitCsvLine(line);
  if (auto* refusal = std::get_if<CsvRefusal>(&split)) {
    refusal->line = lineNumber;
    return *refusal;
  }
  const std::vector<CsvField>& fields = std::get<std::vector<CsvField>>(split);
  if (fields.size() < kFields)
    return CsvRefusal{lineNumber, 0, "it needs four fields separated by semicolons: " + std::string(kFieldsWanted)};
  if (fields.size() > kFields)
    return CsvRefusal{lineNumber, fields[kFields].column,
                      "a fifth field begins here; a line holds four: " + std::string(kFieldsWanted)};
  const CsvField& nationality = fields[2];
  const CsvField& position = fields[3];
  if (!FindIndex(kNationalityCodes, nationality.text))
    return CsvRefusal{lineNumber, nationality.column,
                      Quoted(nationality.text, codePage) + " is not a nationality code of the game, such as ENG"};
  if (!FindIndex(kPositionLabels, position.text))
    return CsvRefusal{lineNumber, position.column,
                      Quoted(position.text, codePage) + " is not a position: G, RB, LB, D, RW, LW, M or A"};
  return CsvRow{fields[0].text, CapitalsOfTypedText(fields[1].text), nationality.text, position.text};
}

}  // namespace

std::variant<std::vector<CsvField>, CsvRefusal> SplitCsvLine(std::string_view line) {
  std::vector<CsvField> fields;
  std::size_t i = 0;
  while (true) {
    CsvField field{{}, i + 1};
    if (i < line.size() && line[i] == kQuote) {
      std::size_t j = i + 1;
      while (true) {
        if (j >= line.size()) return CsvRefusal{0, i + 1, "the quote that opens this field is not closed on its line"};
        if (line[j] != kQuote) {
          field.text += line[j++];
        } else if (j + 1 < line.size() && line[j + 1] == kQuote) {
          field.text += kQuote;
          j += 2;
        } else {
          ++j;
          break;
        }
      }
      if (j < line.size() && line[j] != kSeparator)
        return CsvRefusal{0, j + 1, "the field goes on after its closing quote; a quote inside a quoted field is doubled"};
      i = j;
    } else {
      // The first separator is looked for from the line's second character on.
      const std::size_t from = fields.empty() ? std::min<std::size_t>(1, line.size()) : i;
      const std::size_t end = std::min(line.find(kSeparator, from), line.size());
      field.text = std::string(line.substr(i, end - i));
      i = end;
    }
    fields.push_back(std::move(field));
    if (i >= line.size()) return fields;
    ++i;  // past the separator
  }
}

std::variant<std::array<CsvRow, kCsvRows>, CsvRefusal> ReadCsvImport(const Bytes& file, int codePage) {
  auto read = TextOfFile(file);
  if (auto* refusal = std::get_if<CsvRefusal>(&read)) return *refusal;
  const FileText& fileText = std::get<FileText>(read);
  const std::string_view text = fileText.text;
  const std::vector<std::string_view> lines = SplitLines(text);

  if (auto zero = ZeroByteIn(lines, kCsvRows, fileText.marked)) return *zero;
  const bool header = !lines.empty() && IsHeader(lines.front());
  const std::size_t first = header ? 1 : 0;
  if (auto zero = ZeroByteIn(lines, first + kCsvRows, fileText.marked)) return *zero;
  if (header) {
    std::size_t rows = lines.size() - 1;
    while (rows > 0 && lines[rows].empty()) --rows;  // empty lines at the end are no rows
    if (rows != kCsvRows)
      return CsvRefusal{1, 0,
                        "its first line is taken for a header, as its number field is not a number, but " +
                            std::to_string(rows) + " rows follow it where there must be 16, one for each player"};
  } else if (lines.size() < kCsvRows) {
    return CsvRefusal{0, 0, "it has " + std::to_string(lines.size()) + " lines; one for each of the 16 players is needed"};
  }
  // Only the lines read decide the encoding; what follows them never matters.
  const std::string_view last = lines[first + kCsvRows - 1];
  const Utf8Form form = Utf8FormOf(text.substr(0, static_cast<std::size_t>(last.data() + last.size() - text.data())));
  if (fileText.marked && form == Utf8Form::Invalid)
    return CsvRefusal{0, 0, "it starts with a UTF-8 byte order mark but is not UTF-8 text"};
  const bool utf8 = fileText.marked || form == Utf8Form::BeyondAscii;

  std::array<CsvRow, kCsvRows> rows;
  for (std::size_t k = 0; k < kCsvRows; ++k) {
    const std::size_t lineNumber = first + k + 1;
    std::string line(lines[first + k]);
    if (utf8) {
      if (const std::optional<MissingCharacter> missing = FirstCharacterWithoutByte(line, codePage))
        return CsvRefusal{lineNumber, missing->column,
                          "the character \"" + missing->character + "\" has no byte in " + CodePageName(codePage)};
      line = Utf8ToCodePage(line, codePage);  // one byte a character: columns stay
    }
    auto row = RowOfLine(line, lineNumber, codePage);
    if (auto* refusal = std::get_if<CsvRefusal>(&row)) return *refusal;
    rows[k] = std::move(std::get<CsvRow>(row));
  }
  return rows;
}

int NationalityCode(std::string_view text) { return FindIndex(kNationalityCodes, text).value_or(0); }
int PositionCode(std::string_view text) { return FindIndex(kPositionLabels, text).value_or(0); }

}  // namespace drib
