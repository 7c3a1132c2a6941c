#include "exchange/CsvImport.h"

#include <algorithm>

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
  std::string text(file.begin(), file.end());
  if (text.starts_with(kUtf8ByteOrderMark)) text = Utf8ToCodePage(text.substr(kUtf8ByteOrderMark.size()), codePage);
  const std::vector<std::string_view> lines = SplitLines(text, kCsvRows);
  if (lines.size() < kCsvRows)
    return CsvRefusal{0, "it has " + std::to_string(lines.size()) + " lines; one for each of the 16 players is needed"};

  std::array<CsvRow, kCsvRows> rows;
  for (std::size_t k = 0; k < kCsvRows; ++k) {
    if (SeparatorsFromSecondCharacter(lines[k]) < kNeededSeparators)
      return CsvRefusal{k + 1, "it needs four fields: number;name;nationality;position"};
    const std::vector<std::string> fields = SplitCsvLine(lines[k]);
    rows[k] = {fields[0], fields[1], fields[2], fields[3]};
  }
  return rows;
}

int NationalityCode(std::string_view text) { return IndexOf(kNationalityCodes, text); }
int PositionCode(std::string_view text) { return IndexOf(kPositionLabels, text); }

}  // namespace drib
