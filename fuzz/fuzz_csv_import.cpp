// Player CSV files: the splitter loses no byte of a line, and the import
// either gives sixteen rows that hold no line break or says which line is
// wrong and why. Bytes after the sixteenth line never matter.

#include <algorithm>
#include <variant>

#include "FuzzCheck.h"
#include "exchange/CsvImport.h"
#include "text/CodePage.h"

using namespace drib;

namespace {

// The line as the fields put back together: the first three separators
// stand between fields, any later ones end the field before them.
std::string Joined(const std::vector<std::string>& fields) {
  std::string line = fields[0];
  for (std::size_t i = 1; i < fields.size(); ++i) line += (i <= 3 ? ";" : "") + fields[i];
  return line;
}

void CheckSplit(std::string_view line) {
  const std::vector<std::string> fields = SplitCsvLine(line);
  const std::size_t separators = line.size() < 2 ? 0 : std::count(line.begin() + 1, line.end(), ';');
  FUZZ_CHECK(fields.size() == separators + 1);
  FUZZ_CHECK(Joined(fields) == line);
  for (std::size_t i = 1; i < fields.size() && i < 3; ++i) FUZZ_CHECK(fields[i].find(';') == std::string::npos);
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
  const bool utf8 = text.starts_with("\xEF\xBB\xBF");
  Bytes longer = file;
  for (const char c : std::string_view("\r\n;;;junk\n")) longer.push_back(static_cast<std::uint8_t>(c));
  const auto withMore = ReadCsvImport(longer, codePage);

  if (const auto* refusal = std::get_if<CsvRefusal>(&result)) {
    FUZZ_CHECK(!refusal->reason.empty());
    FUZZ_CHECK(refusal->line <= kCsvRows);
    // A file refused for one of its lines is refused for the same line whatever follows.
    if (refusal->line != 0 && !utf8) {
      const auto* again = std::get_if<CsvRefusal>(&withMore);
      FUZZ_CHECK(again && again->line == refusal->line);
    }
    return 0;
  }
  const auto& rows = std::get<std::array<CsvRow, kCsvRows>>(result);
  for (const CsvRow& row : rows)
    for (const std::string* field : {&row.number, &row.name, &row.nationality, &row.position})
      FUZZ_CHECK(field->find_first_of("\r\n") == std::string::npos);
  if (utf8) return 0;
  const auto* same = std::get_if<std::array<CsvRow, kCsvRows>>(&withMore);
  FUZZ_CHECK(same != nullptr);
  for (std::size_t k = 0; k < kCsvRows; ++k)
    FUZZ_CHECK((*same)[k].number == rows[k].number && (*same)[k].name == rows[k].name &&
               (*same)[k].nationality == rows[k].nationality && (*same)[k].position == rows[k].position);
  return 0;
}
