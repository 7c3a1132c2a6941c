// Every fuzz target's property checks over its seed corpus and over every
// input a fuzzing run has found (fuzz/corpus/<name>/, fuzz/regressions/<name>/).

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "FuzzCheck.h"

namespace fs = std::filesystem;

// One list of target names drives both the entry declarations and kTargets, so a new target needs
// a line here, its FuzzEntry_<name> function and a corpus/<name> folder, or the folder test below
// fails.
#define DRIB_FOR_EACH_FUZZ_TARGET(X) \
  X(team_file)                       \
  X(single_team)                     \
  X(kit_sheet)                       \
  X(csv_import)                      \
  X(config_ini)                      \
  X(league_names)                    \
  X(league_settings)                 \
  X(cup_list)                        \
  X(team_json)                       \
  X(json_document)                   \
  X(rnc_pack)                        \
  X(rnc_unpack)                      \
  X(journal)                         \
  X(sheet_import)

#define DRIB_DECLARE_FUZZ_ENTRY(name) extern "C" int FuzzEntry_##name(const std::uint8_t*, std::size_t);
DRIB_FOR_EACH_FUZZ_TARGET(DRIB_DECLARE_FUZZ_ENTRY)

namespace {

struct FuzzTarget {
  std::string name;
  int (*entry)(const std::uint8_t*, std::size_t);
};

// ctest lists each case by its target's name.
void PrintTo(const FuzzTarget& target, std::ostream* out) { *out << target.name; }

#define DRIB_FUZZ_TARGET_ROW(name) FuzzTarget{#name, &FuzzEntry_##name},
const std::vector<FuzzTarget> kTargets = {DRIB_FOR_EACH_FUZZ_TARGET(DRIB_FUZZ_TARGET_ROW)};

const fs::path kFuzzDir = DRIB_FUZZ_DIR;

// Yields an empty list for a missing folder, skips subfolders, and sorts so that inputs always run
// in the same order.
std::vector<fs::path> FilesIn(const fs::path& folder) {
  std::vector<fs::path> files;
  if (fs::is_directory(folder))
    for (const auto& entry : fs::directory_iterator(folder))
      if (entry.is_regular_file()) files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  return files;
}

std::set<std::string> FolderNames(const fs::path& folder) {
  std::set<std::string> names;
  if (fs::is_directory(folder))
    for (const auto& entry : fs::directory_iterator(folder))
      if (entry.is_directory()) names.insert(entry.path().filename().string());
  return names;
}

// Every target has seeds, and no seed or finding folder is left without its target.
TEST(FuzzCorpus, FoldersMatchTheTargets) {
  std::set<std::string> targets;
  for (const FuzzTarget& target : kTargets) targets.insert(target.name);
  // The seed folders must match the targets exactly: a target without seeds or a folder with no
  // target both fail, while the regressions folders need only be a subset.
  EXPECT_EQ(FolderNames(kFuzzDir / "corpus"), targets);
  for (const std::string& name : FolderNames(kFuzzDir / "regressions")) EXPECT_TRUE(targets.contains(name)) << name;
}

class FuzzInputs : public ::testing::TestWithParam<FuzzTarget> {};

TEST_P(FuzzInputs, HoldTheTargetsProperties) {
  const FuzzTarget& target = GetParam();
  std::vector<fs::path> inputs = FilesIn(kFuzzDir / "corpus" / target.name);
  // An empty seed folder is reported, yet the test still goes on to run any findings.
  EXPECT_FALSE(inputs.empty()) << "no seeds for " << target.name;
  // Findings run after the seeds, and a target with no regressions folder simply runs its seeds
  // alone.
  for (const fs::path& finding : FilesIn(kFuzzDir / "regressions" / target.name)) inputs.push_back(finding);
  for (const fs::path& input : inputs) {
    SCOPED_TRACE(input.string());
    const drib::Bytes bytes = drib::fuzz::GetFile(input);
    // Only PropertyBroken is caught, so a broken property fails the case under the input's path
    // from SCOPED_TRACE and the loop still tries the remaining inputs.
    try {
      target.entry(bytes.data(), bytes.size());
    } catch (const drib::fuzz::PropertyBroken& broken) {
      ADD_FAILURE() << broken.what();
    }
  }
}

// Each case is named after its target's name, for example
// Targets/FuzzInputs.HoldTheTargetsProperties/team_file.
INSTANTIATE_TEST_SUITE_P(Targets, FuzzInputs, ::testing::ValuesIn(kTargets),
                         [](const auto& info) { return info.param.name; });

}  // namespace
