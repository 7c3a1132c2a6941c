// Player CSV files: the splitter loses no byte of a line, and the import
// either gives sixteen rows that hold no line break or says which line is
// wrong and why. Without a header, bytes after the sixteenth line never matter.

#include <algorithm>
#include <variant>

#include "FuzzCheck.h"
#include "core/editing/SkillRules.h"
#include "core/exchange/CsvImport.h"
#include "core/text/CodePage.h"

using namespace drib;

namespace {

// The line as the fields put back together: quoted again where they were
// quoted, a quote inside doubled, and the separators between them.
std::string Joined(std::string_view line, const std::vector<CsvField>& fields) {
  std::string joined;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) joined += ';';
    const CsvField& field = fields[i];
    if (field.column - 1 < line.size() && line[field.column - 1] == '"') {
      joined += '"';
      for (const char c : field.text) joined += c == '"' ? std::string("\"\"") : std::string(1, c);
      joined += '"';
    } else {
      joined += field.text;
    }
  }
  return joined;
}

void CheckSplit(std::string_view line) {
  const auto split = SplitCsvLine(line);
  if (const auto* refusal = std::get_if<CsvRefusal>(&split)) {
    FUZZ_CHECK(!refusal->reason.empty());
    FUZZ_CHECK(refusal->column >= 1 && refusal->column <= line.size() + 1);
    return;
  }
  const auto& fields = std::get<std::vector<CsvField>>(split);
  FUZZ_CHECK(!fields.empty());
  FUZZ_CHECK(Joined(line, fields) == line);
}

// Whether the file's first line is a header: four fields or more, the first no number.
bool HasHeader(std::string_view text) {
  const std::string_view firstLine = text.substr(0, std::min(text.find_first_of("\r\n"), text.size()));
  const auto split = SplitCsvLine(firstLine);
  const auto* fields = std::get_if<std::vector<CsvField>>(&split);
  return fields && fields->size() >= 4 && !ParseNumber(fields->front().text);
}

}  // namespace

extern "C" int DRIB_FUZZ_ENTRY(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  // The first byte picks the code page, the rest is the file.
  const int codePage = kOfferedCodePages[data[0] % kOfferedCodePages.size()];
  const Bytes file(data + 1, data + size);
  const std::string text(file.begin(), file.end());

  for (std::size_t start = 0; start <= text.size();) {
    const std::size_t end = std::min(text.find_first_of("\r\n", start), text.size());
    CheckSplit(std::string_view(text).substr(start, end - start));
    start = end + 1;
  }

  const auto result = ReadCsvImport(file, codePage);
  // (A UTF-8 file's last character may be cut short, and what follows it then
  // changes how it converts; the check below is for files of code-page bytes.)
  const bool utf8 = text.starts_with("\xEF\xBB\xBF") || text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF");
  const bool header = HasHeader(text);
  Bytes longer = file;
  for (const char c : std::string_view("\r\n;;;junk\n")) longer.push_back(static_cast<std::uint8_t>(c));
  const auto withMore = ReadCsvImport(longer, codePage);

  if (const auto* refusal = std::get_if<CsvRefusal>(&result)) {
    FUZZ_CHECK(!refusal->reason.empty());
    FUZZ_CHECK(refusal->line <= kCsvRows + 2);
    // A file refused for one of its lines is refused for the same line whatever follows.
    if (refusal->line != 0 && !utf8 && !header) {
      const auto* again = std::get_if<CsvRefusal>(&withMore);
      FUZZ_CHECK(again && again->line == refusal->line);
    }
    return 0;
  }
  const auto& rows = std::get<std::array<CsvRow, kCsvRows>>(result);
  for (const CsvRow& row : rows)
    for (const std::string* field : {&row.number, &row.name, &row.nationality, &row.position})
      FUZZ_CHECK(field->find_first_of("\r\n") == std::string::npos);
  if (utf8 || header) return 0;
  const auto* same = std::get_if<std::array<CsvRow, kCsvRows>>(&withMore);
  FUZZ_CHECK(same != nullptr);
  for (std::size_t k = 0; k < kCsvRows; ++k)
    FUZZ_CHECK((*same)[k].number == rows[k].number && (*same)[k].name == rows[k].name &&
               (*same)[k].nationality == rows[k].nationality && (*same)[k].position == rows[k].position);
  return 0;
}
