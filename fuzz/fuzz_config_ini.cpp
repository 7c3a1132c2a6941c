// config.ini of any content: reading gives at most a line's value, a setting
// written is the setting read back, writing it again changes no byte, a
// setting of one section leaves the others as they read, and a refused write
// (a line break, a file that is not the UTF-16 its mark says) leaves the file
// as it was.

#include <algorithm>
#include <variant>

#include "FuzzCheck.h"
#include "core/shell/ProfileFile.h"
#include "core/shell/Settings.h"
#include "core/text/CodePage.h"
#include "core/text/Utf16.h"

using namespace drib;

extern "C" int DRIB_FUZZ_ENTRY(const std::uint8_t* data, std::size_t size) {
  const auto& folder = fuzz::ScratchFolder();
  const auto file = folder / kSettingsFileName;
  const Bytes original(data, data + size);
  fuzz::PutFile(file, original);

  const std::string amiga = ReadSetting(folder, kAmigaExeSection);
  for (const std::string& value : {ReadSetting(folder, kPcExeSection), amiga}) {
    FUZZ_CHECK(value.size() <= kMaxProfileValue);
    FUZZ_CHECK(value.find('\n') == std::string::npos);
  }
  const int codePage = ReadCodePageSetting(folder);
  FUZZ_CHECK(std::find(kOfferedCodePages.begin(), kOfferedCodePages.end(), codePage) != kOfferedCodePages.end());

  const std::optional<IoError> refused = WriteSetting(folder, "C:\\DRB\nDRB.EXE", kPcExeSection);
  FUZZ_CHECK(refused && !refused->reason.empty());
  FUZZ_CHECK(fuzz::GetFile(file) == original);

  // A file that starts with a UTF-16 byte order mark but is no UTF-16 text
  // is never written over.
  const std::string_view content(reinterpret_cast<const char*>(data), size);
  const auto order = Utf16MarkOf(content);
  if (order && std::holds_alternative<Utf16Fault>(Utf16ToUtf8(content.substr(kUtf16MarkSize), *order))) {
    FUZZ_CHECK(WriteSetting(folder, "C:\\DRB", kPcExeSection).has_value());
    FUZZ_CHECK(fuzz::GetFile(file) == original);
    return 0;
  }

  const std::string path = "C:\\DRB\\DRB.EXE";
  FUZZ_CHECK(!WriteSetting(folder, path, kPcExeSection));
  FUZZ_CHECK(ReadSetting(folder, kPcExeSection) == path);
  FUZZ_CHECK(ReadSetting(folder, kAmigaExeSection) == amiga);
  const Bytes written = fuzz::GetFile(file);
  FUZZ_CHECK(!WriteSetting(folder, path, kPcExeSection));
  FUZZ_CHECK(fuzz::GetFile(file) == written);

  const int other = codePage == 1250 ? 1251 : 1250;
  FUZZ_CHECK(!WriteCodePageSetting(folder, other));
  FUZZ_CHECK(ReadCodePageSetting(folder) == other);
  FUZZ_CHECK(ReadSetting(folder, kPcExeSection) == path);
  return 0;
}
