/*
 * Turns the bytes of a saved spreadsheet table into a header and records. TextOf chooses the
 * encoding and yields UTF-8, and SeparatorOf chooses the separator from the header line.
 * ReadSheetTable then scans the text once, character by character, tracking quotes and line
 * numbers.
 */
#include "core/exchange/SheetTable.h"

#include <algorithm>
#include <string_view>

#include "core/text/CodePage.h"
#include "core/text/Utf16.h"
#include "core/text/Utf8Form.h"

namespace drib::exchange {
namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr int kSpreadsheetCodePage = 1252;

// Tests run in order: a UTF-16 mark, a UTF-8 mark, text already valid as UTF-8, then code page
// 1252. A UTF-16 fault is placed on the line counted from the newlines decoded before it.
std::variant<std::string, SheetTableFault> TextOf(const Bytes& bytes) {
  const std::string_view raw(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  if (const std::optional<Utf16Order> order = Utf16MarkOf(raw)) {
    auto text = Utf16ToUtf8(raw.substr(kUtf16MarkSize), *order);
    if (auto* fault = std::get_if<Utf16Fault>(&text))
      return SheetTableFault{static_cast<std::size_t>(std::count(fault->before.begin(), fault->before.end(), '\n')) + 1,
                             "is not UTF-16 text, as its byte order mark says"};
    return std::get<std::string>(std::move(text));
  }
  if (raw.starts_with(kUtf8Mark)) {
    if (Utf8FormOf(raw.substr(kUtf8Mark.size())) == Utf8Form::Invalid)
      return SheetTableFault{0, "begins with a UTF-8 byte order mark but is not UTF-8 text"};
    return std::string(raw.substr(kUtf8Mark.size()));
  }
  if (Utf8FormOf(raw) != Utf8Form::Invalid) return std::string(raw);
  return CodePageToUtf8(raw, kSpreadsheetCodePage);
}

// The separator of the header line: the one of "," and ";" it holds more of
// outside quotes.
char SeparatorOf(std::string_view text) {
  std::size_t commas = 0, semicolons = 0;
  bool quoted = false;
  for (char c : text) {
    // A doubled quote toggles twice and leaves the state right. A tie, including a header with
    // neither separator, gives a comma.
    if (c == '"') quoted = !quoted;
    if (quoted) continue;
    if (c == '\r' || c == '\n') break;
    commas += c == ',';
    semicolons += c == ';';
  }
  return semicolons > commas ? ';' : ',';
}

}  // namespace

std::variant<SheetTable, SheetTableFault> ReadSheetTable(const Bytes& bytes) {
  auto decoded = TextOf(bytes);
  if (auto* fault = std::get_if<SheetTableFault>(&decoded)) return *fault;
  const std::string& text = std::get<std::string>(decoded);
  const char separator = SeparatorOf(text);

  std::vector<SheetRecord> lines;
  // Each record starts with one empty cell, so the first character always has a cell to join, and
  // line holds where the record begins.
  SheetRecord record{1, {std::string()}};
  std::size_t line = 1;
  bool quoted = false, afterQuote = false, cellStarted = false;
  // A blank record is dropped, but line has already advanced, so later records keep their true
  // line numbers.
  const auto endRecord = [&] {
    const bool blank =
        std::all_of(record.cells.begin(), record.cells.end(), [](const std::string& c) { return c.empty(); });
    if (!blank) lines.push_back(std::move(record));
    record = SheetRecord{line, {std::string()}};
    afterQuote = cellStarted = false;
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (quoted) {
      if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
        record.cells.back() += '"';
        ++i;
      } else if (c == '"') {
        quoted = false;
        afterQuote = true;
      } else {
        // A break inside quotes stays in the cell and is counted once; CR LF counts as one break,
        // on its LF.
        if (c == '\n' || (c == '\r' && (i + 1 >= text.size() || text[i + 1] != '\n'))) ++line;
        record.cells.back() += c;
      }
      continue;
    }
    if (c == separator) {
      record.cells.emplace_back();
      afterQuote = cellStarted = false;
    } else if (c == '\r' || c == '\n') {
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      ++line;
      endRecord();
    } else if (afterQuote) {
      return SheetTableFault{line, "text follows the closing quote of a cell"};
    } else if (c == '"' && !cellStarted) {
      quoted = cellStarted = true;
    } else {
      record.cells.back() += c;
      cellStarted = true;
    }
  }
  if (quoted) return SheetTableFault{record.line, "a quote opened on this line is never closed"};
  endRecord();
  if (lines.empty()) return SheetTableFault{0, "holds no header line"};
  SheetTable table{std::move(lines.front().cells), {}};
  table.records.assign(std::make_move_iterator(lines.begin() + 1), std::make_move_iterator(lines.end()));
  return table;
}

}  // namespace drib::exchange
