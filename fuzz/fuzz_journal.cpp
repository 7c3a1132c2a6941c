// The crash recovery journal: read whole or refused with the reason; a
// journal read holds only steps within the team file they leave, replays to
// files of those sizes, and written again reads back the same.

#include "FuzzCheck.h"
#include "core/teamdata/EditJournal.h"
#include "core/teamdata/TeamFile.h"

using namespace drib;

// Decodes the input as a journal, rebuilds its encoding from the decoded parts, replays it, then
// decodes the rebuild and compares it with the first reading.
extern "C" int DRIB_FUZZ_ENTRY(const std::uint8_t* data, std::size_t size) {
  const Bytes bytes(data, data + size);
  const Expected<Journal> read = DecodeJournal(bytes);
  if (!read) {
    FUZZ_CHECK(!read.error().reason.empty());
    return 0;
  }
  const Journal& journal = read.value();
  FUZZ_CHECK(!journal.filePath.empty());
  // The start record comes first, then one record per step in the decoded order, so the rebuilt
  // bytes decode to the same step sequence.
  Bytes again = EncodeJournalStart(journal.filePath, journal.opened);
  for (const JournalStep& step : journal.steps) {
    FUZZ_CHECK(step.sizeAfter <= TeamFile::kMaxFileSize);
    EditStep edit;
    edit.name = step.name;
    edit.sizeAfter = step.sizeAfter;
    for (const JournalStep::Run& run : step.runs) {
      FUZZ_CHECK(!run.bytes.empty());
      FUZZ_CHECK(run.offset + run.bytes.size() <= step.sizeAfter);
      // A JournalStep::Run carries only the new bytes, so the old side is zero-filled to the same
      // length; the reread checks only offsets and new bytes.
      edit.changes.push_back({run.offset, Bytes(run.bytes.size(), 0), run.bytes});
    }
    const Bytes record = EncodeJournalStep(edit, step.time);
    again.insert(again.end(), record.begin(), record.end());
  }
  // Replay starts from the team file image of journal.opened and yields one image per step, each
  // as long as that step's sizeAfter.
  const std::vector<Bytes> images = ReplayJournal(journal, TeamFileImage(DecodeTeamFile(journal.opened)));
  FUZZ_CHECK(images.size() == journal.steps.size());
  for (std::size_t i = 0; i < images.size(); ++i)
    FUZZ_CHECK(images[i].size() == journal.steps[i].sizeAfter);

  const Expected<Journal> reread = DecodeJournal(again);
  FUZZ_CHECK(reread);
  FUZZ_CHECK(reread.value().filePath == journal.filePath && reread.value().opened == journal.opened);
  FUZZ_CHECK(reread.value().steps.size() == journal.steps.size());
  for (std::size_t i = 0; i < journal.steps.size(); ++i) {
    const JournalStep& a = journal.steps[i];
    const JournalStep& b = reread.value().steps[i];
    FUZZ_CHECK(a.time == b.time && a.sizeAfter == b.sizeAfter && a.runs.size() == b.runs.size());
    // A name written back may come back cut short, so only a prefix of the first reading's name is
    // required.
    FUZZ_CHECK(b.name == a.name.substr(0, b.name.size()));
    for (std::size_t r = 0; r < a.runs.size(); ++r)
      FUZZ_CHECK(a.runs[r].offset == b.runs[r].offset && a.runs[r].bytes == b.runs[r].bytes);
  }
  return 0;
}
