// A country's league settings record in an executable of any length: the
// record is read whole (its header and the division block its count asks
// for) or refused with the reason when the file ends too soon; writing the
// record back changes no byte, and a field set is the field read back.

#include <algorithm>

#include "FuzzCheck.h"
#include "core/exeedit/LeagueSettings.h"

using namespace drib;
using namespace drib::exe;

extern "C" int DRIB_FUZZ_ENTRY(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  // The first byte picks the edition and the country; the rest is the
  // executable from the record on, and the file ends where they end.
  const Edition edition = data[0] & 1 ? Edition::Amiga : Edition::Pc;
  const LeagueAddress& row = LeagueAddressTable[(data[0] >> 1) % kLeagueCount];
  const Position first = LeagueRecordPosition(row, edition);
  const Bytes record(data + 1, data + size);
  const auto path = fuzz::ScratchFolder() / "DRB.EXE";
  Bytes image(OffsetOf(first), 0);
  image.insert(image.end(), record.begin(), record.end());
  fuzz::PutFile(path, image);

  Expected<ExecutableFile> file = ExecutableFile::Open(path, ExecutableFile::Access::ReadWrite, first);
  FUZZ_CHECK(file.ok() == !record.empty());
  if (!file) return 0;
  const Expected<LeagueSettingsRecord> read = ReadLeagueRecord(file.value(), row, edition);
  const std::size_t needed = LeagueSettingsRecord::kHeaderSize +
                             (record.size() >= LeagueSettingsRecord::kHeaderSize
                                  ? DivisionBlockLength(record[LeagueSettingsRecord::Offset::divisions])
                                  : 0);
  if (!read) {
    FUZZ_CHECK(!read.error().reason.empty());
    FUZZ_CHECK(record.size() < needed);
    return 0;
  }
  FUZZ_CHECK(record.size() >= needed);
  const LeagueSettingsRecord& settings = read.value();
  FUZZ_CHECK(settings.block.size() == DivisionBlockLength(settings.divisions()));
  FUZZ_CHECK(std::equal(settings.header.begin(), settings.header.end(), record.begin()));
  FUZZ_CHECK(std::equal(settings.block.begin(), settings.block.end(), record.begin() + LeagueSettingsRecord::kHeaderSize));

  FUZZ_CHECK(!WriteLeagueRecord(file.value(), row, edition, settings));
  FUZZ_CHECK(fuzz::GetFile(path) == image);

  // Every team count the record holds can be set and read back.
  LeagueSettingsRecord changed = settings;
  for (const std::size_t offset : LeagueSettingsRecord::kTeamsOffset)
    if (changed.Holds(offset)) changed.set(offset, static_cast<std::uint8_t>(changed.at(offset) + 1));
  FUZZ_CHECK(!WriteLeagueRecord(file.value(), row, edition, changed));
  const Expected<LeagueSettingsRecord> again = ReadLeagueRecord(file.value(), row, edition);
  FUZZ_CHECK(again && again.value().header == changed.header && again.value().block == changed.block);
  FUZZ_CHECK(fuzz::GetFile(path).size() == image.size());
  return 0;
}
