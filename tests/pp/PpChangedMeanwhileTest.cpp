// A file another program changes while pp works on it keeps that program's
// change: pp replaces a file only while it is still the file it read.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <sstream>
#include <string>

#include "pp/PackerCommand.h"
#include "support/TempDir.h"
#include "support/TestInputs.h"

namespace drib {
namespace {

namespace fs = std::filesystem;
using testing::ReadBytes;
using testing::RncSample;
using testing::TempDir;
using testing::WriteBytes;

// The other program's change, made when pp is about to replace the file:
// the bytes it leaves there, or nothing when it removes the file.
struct Change {
  const char* what;
  std::function<std::optional<Bytes>(const fs::path&)> make;
};

const Bytes kTheirBytes = testing::TextBytes();

std::optional<Bytes> ReplaceByRename(const fs::path& path) {
  const fs::path beside = path.string() + ".new";
  WriteBytes(beside, kTheirBytes);
  fs::rename(beside, path);
  return kTheirBytes;
}

// Written in place: the same file, another size.
std::optional<Bytes> RewriteInPlace(const fs::path& path) {
  WriteBytes(path, kTheirBytes);
  return kTheirBytes;
}

// Written in place with as many bytes as before: only the time of the last
// write tells.
std::optional<Bytes> RewriteSameSize(const fs::path& path) {
  Bytes bytes = ReadBytes(path);
  const fs::file_time_type written = fs::last_write_time(path);
  bytes[bytes.size() / 2] ^= 0x55;
  WriteBytes(path, bytes);
  fs::last_write_time(path, written + std::chrono::seconds(2));
  return bytes;
}

std::optional<Bytes> Remove(const fs::path& path) {
  fs::remove(path);
  return std::nullopt;
}

const Change kChanges[] = {
    {"replaced by a rename", ReplaceByRename},
    {"rewritten in place", RewriteInPlace},
    {"rewritten with as many bytes", RewriteSameSize},
    {"removed", Remove},
};

struct Outcome {
  int status;
  std::string err;
  std::optional<Bytes> theirs;  // what the other program left in TEAM.008
};

// Runs pp in `folder`, the other program changing TEAM.008 just before pp
// replaces it.
Outcome RunWithChange(const std::vector<std::string>& args, const fs::path& folder, const Change& change) {
  std::ostringstream out, err;
  Outcome outcome;
  const fs::path before = fs::current_path();
  fs::current_path(folder);
  outcome.status = pp::RunPacker(args, out, err, {}, [&](const fs::path& path) {
    if (change.make && path.filename() == "TEAM.008") outcome.theirs = change.make(path);
  });
  fs::current_path(before);
  outcome.err = err.str();
  return outcome;
}

TEST(PpChangedMeanwhile, APackLeavesTheNewerFileUnpackedAndRecorded) {
  for (const Change& change : kChanges) {
    TempDir dir;
    WriteBytes(dir / "TEAM.008", RncSample("team008.m1.rnc"));
    const Outcome unpack = RunWithChange({"u", "*.*"}, dir.path(), Change{"nothing", nullptr});
    ASSERT_EQ(unpack.status, 0) << unpack.err;

    const Outcome pack = RunWithChange({"p", "*.*"}, dir.path(), change);
    EXPECT_EQ(pack.status, 1) << change.what;
    EXPECT_NE(pack.err.find("TEAM.008: It was changed by another program while pp worked on it"), std::string::npos)
        << change.what << ": " << pack.err;
    EXPECT_NE(pack.err.find("It stays unpacked and in the record"), std::string::npos) << pack.err;
    EXPECT_EQ(fs::exists(dir / "TEAM.008"), pack.theirs.has_value()) << change.what;
    if (pack.theirs) {
      EXPECT_EQ(ReadBytes(dir / "TEAM.008"), *pack.theirs) << change.what;
    }
    EXPECT_EQ(ReadBytes(dir / "pp-unpacked" / "TEAM.008"), RncSample("team008.m1.rnc")) << change.what;
  }
}

TEST(PpChangedMeanwhile, AnUnpackLeavesTheNewerFileAsItIs) {
  for (const Change& change : kChanges) {
    TempDir dir;
    WriteBytes(dir / "TEAM.008", RncSample("team008.m1.rnc"));
    WriteBytes(dir / "TEAM.013", RncSample("team013.m2.rnc"));

    const Outcome unpack = RunWithChange({"u", "*.*"}, dir.path(), change);
    EXPECT_EQ(unpack.status, 1) << change.what;
    EXPECT_NE(unpack.err.find("TEAM.008: It was changed by another program"), std::string::npos)
        << change.what << ": " << unpack.err;
    EXPECT_EQ(fs::exists(dir / "TEAM.008"), unpack.theirs.has_value()) << change.what;
    if (unpack.theirs) {
      EXPECT_EQ(ReadBytes(dir / "TEAM.008"), *unpack.theirs) << change.what;
    }
    EXPECT_FALSE(fs::exists(dir / "pp-unpacked" / "TEAM.008")) << change.what;
    // The file the other program left alone is unpacked as ever.
    EXPECT_EQ(ReadBytes(dir / "TEAM.013"), RncSample("team013.bin")) << change.what;
    EXPECT_TRUE(fs::exists(dir / "pp-unpacked" / "TEAM.013")) << change.what;
  }
}

}  // namespace
}  // namespace drib
