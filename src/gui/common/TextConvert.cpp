/*
 * The code page lives in a file-level variable that every text conversion reads; paths go through
 * wide strings on Windows and narrow strings elsewhere.
 */
#include "gui/common/TextConvert.h"

#include "core/text/CodePage.h"

namespace {
// Until SetTextCodePage is called, conversions use drib's default code page.
int textCodePage = drib::kDefaultCodePageNumber;
}

void SetTextCodePage(int codePage) { textCodePage = codePage; }

int TextCodePage() { return textCodePage; }

QString FromCodePage(const std::string& raw) {
  return QString::fromStdString(drib::CodePageToUtf8(raw, textCodePage));
}

std::string ToCodePage(const QString& text) { return drib::Utf8ToCodePage(text.toStdString(), textCodePage); }

std::filesystem::path ToPath(const QString& path) {
#ifdef _WIN32
  return std::filesystem::path(path.toStdWString());
#else
  return std::filesystem::path(path.toStdString());
#endif
}

QString FromPath(const std::filesystem::path& path) {
#ifdef _WIN32
  return QString::fromStdWString(path.wstring());
#else
  return QString::fromStdString(path.string());
#endif
}
