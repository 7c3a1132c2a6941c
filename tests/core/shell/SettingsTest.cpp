/*
 * Tests config.ini, which is read and written as profile-style sections and keys. ReadSetting
 * reads the FILEPATH key of one section from config.ini in the given folder, and WriteSetting
 * replaces or adds it; ReadCodePageSetting and WriteCodePageSetting do the same for a codepage key
 * in the settings section. Names match without regard to case and the first matching section and
 * key win. Writing keeps every other line, the line endings and any UTF-8 or UTF-16 byte order
 * mark, and it refuses line breaks, leaving the file unchanged.
 */
#include <gtest/gtest.h>

#include "core/shell/ProfileFile.h"
#include "core/shell/Settings.h"
#include "core/text/Utf16.h"
#include "support/TempDir.h"

namespace drib {
namespace {

using testing::ReadText;
using testing::TempDir;
using testing::WriteText;

TEST(ReadSetting, MissingFileSectionOrKeyReadsEmpty) {
  TempDir dir;
  // A missing file, a missing section and a missing key all read as the empty string, so a caller
  // cannot tell them apart.
  EXPECT_EQ(ReadSetting(dir.path(), kSettingsSection), "");
  // The settings section holds only "name", and the filepath key lies in another section, so
  // neither counts.
  WriteText(dir / "config.ini", "[other]\r\nfilepath=x\r\n[settings]\r\nname=y\r\n");
  EXPECT_EQ(ReadSetting(dir.path(), kSettingsSection), "");
  EXPECT_EQ(ReadSetting(dir.path(), kPcExeSection), "");
}

TEST(ReadSetting, MatchesNamesWithoutRegardToCaseAndReadsCrlfAndLf) {
  TempDir dir;
  // Spaces around the key and the value are trimmed and surrounding double quotes are dropped, as
  // the second and third sections show.
  WriteText(dir / "config.ini",
            "[Settings]\r\nFILEPATH=C:\\DRIB\\DATA\\\r\n"
            "[pc exe path]\nfilepath = C:\\DRIB\\drb.exe \n"
            "[AMIGA EXE Path]\r\nFilePath=\"/home/me/DRIB2\"");
  EXPECT_EQ(ReadSetting(dir.path(), kSettingsSection), "C:\\DRIB\\DATA\\");
  EXPECT_EQ(ReadSetting(dir.path(), kPcExeSection), "C:\\DRIB\\drb.exe");
  EXPECT_EQ(ReadSetting(dir.path(), kAmigaExeSection), "/home/me/DRIB2");
}

TEST(ReadSetting, ReadsAtMost749Characters) {
  TempDir dir;
  // Longer values are cut rather than refused.
  WriteText(dir / "config.ini", "[settings]\r\nfilepath=" + std::string(800, 'x') + "\r\n");
  EXPECT_EQ(ReadSetting(dir.path(), kSettingsSection), std::string(749, 'x'));
}

TEST(ReadSetting, FirstSectionAndKeyWin) {
  TempDir dir;
  // The second filepath in the first section and the whole later SETTINGS section are ignored.
  WriteText(dir / "config.ini", "[settings]\nfilepath=one\nFILEPATH=two\n[SETTINGS]\nfilepath=three\n");
  EXPECT_EQ(ReadSetting(dir.path(), kSettingsSection), "one");
}

TEST(WriteSetting, CreatesTheFileInProfileFormat) {
  TempDir dir;
  // With no file, the first write creates it with CRLF line ends and an upper-case FILEPATH; the
  // second write appends its section after the first, and an empty value is still written as a
  // key.
  ASSERT_EQ(WriteSetting(dir.path(), "/data/", kSettingsSection), std::nullopt);
  ASSERT_EQ(WriteSetting(dir.path(), "", kAmigaExeSection), std::nullopt);
  EXPECT_EQ(ReadText(dir / "config.ini"), "[settings]\r\nFILEPATH=/data/\r\n[AMIGA EXE Path]\r\nFILEPATH=\r\n");
}

TEST(WriteSetting, ReplacesOneKeyAndKeepsEveryOtherLine) {
  TempDir dir;
  const std::string before =
      "; written by another program\r\n"
      "[Settings]\r\n"
      "filepath=C:\\OLD\\\r\n"
      "colour=blue\r\n"
      "\r\n"
      "[PC EXE Path]\r\n"
      "filepath=C:\\DRIB\\drb.exe\r\n";
  WriteText(dir / "config.ini", before);
  // Only the value line changes, with its key rewritten in upper case; the comment line, the other
  // key, the blank line and the other section keep their bytes.
  ASSERT_EQ(WriteSetting(dir.path(), "D:\\NEW\\", kSettingsSection), std::nullopt);
  EXPECT_EQ(ReadText(dir / "config.ini"),
            "; written by another program\r\n"
            "[Settings]\r\n"
            "FILEPATH=D:\\NEW\\\r\n"
            "colour=blue\r\n"
            "\r\n"
            "[PC EXE Path]\r\n"
            "filepath=C:\\DRIB\\drb.exe\r\n");
}

TEST(WriteSetting, AddsAKeyToTheEndOfItsSectionAndANewSectionAtTheEnd) {
  TempDir dir;
  WriteText(dir / "config.ini", "[settings]\nother=1\n\n[PC EXE Path]\nfilepath=a");
  // The new key goes after the section's last non-empty line, ahead of the blank line, and uses
  // the file's LF endings.
  ASSERT_EQ(WriteSetting(dir.path(), "/d/", kSettingsSection), std::nullopt);
  // The unterminated last line gets a newline before the new section is appended.
  ASSERT_EQ(WriteSetting(dir.path(), "/a", kAmigaExeSection), std::nullopt);
  EXPECT_EQ(ReadText(dir / "config.ini"),
            "[settings]\nother=1\nFILEPATH=/d/\n\n[PC EXE Path]\nfilepath=a\n[AMIGA EXE Path]\nFILEPATH=/a\n");
  EXPECT_EQ(ReadSetting(dir.path(), kPcExeSection), "a");
}

// Notepad saves UTF-8 with a byte order mark before the first section.
TEST(WriteSetting, ReadsAndKeepsTheNotepadByteOrderMarkAndNeverAddsTheSectionAgain) {
  const std::string bom = "\xEF\xBB\xBF";
  // Both line endings are tried so that the mark and the endings are shown to survive every kind
  // of write.
  for (const std::string newline : {"\r\n", "\n"}) {
    TempDir dir;
    WriteText(dir / "config.ini", bom + "[settings]" + newline + "filepath=/data/" + newline + "codepage=1250" +
                                      newline + "[PC EXE Path]" + newline + "filepath=/pc/drb.exe" + newline);
    EXPECT_EQ(ReadSetting(dir.path(), kSettingsSection), "/data/");
    EXPECT_EQ(ReadCodePageSetting(dir.path()), 1250);
    ASSERT_EQ(WriteSetting(dir.path(), "/new/", kSettingsSection), std::nullopt);
    // The codepage value is replaced in place, not added a second time.
    ASSERT_EQ(WriteCodePageSetting(dir.path(), 1253), std::nullopt);
    ASSERT_EQ(WriteSetting(dir.path(), "/amiga/DRIB2", kAmigaExeSection), std::nullopt);
    // The section right after the mark is found, so no second settings section is appended.
    EXPECT_EQ(ReadText(dir / "config.ini"), bom + "[settings]" + newline + "FILEPATH=/new/" + newline +
                                                "codepage=1253" + newline + "[PC EXE Path]" + newline +
                                                "filepath=/pc/drb.exe" + newline + "[AMIGA EXE Path]" + newline +
                                                "FILEPATH=/amiga/DRIB2" + newline);
  }
}

// Notepad's "Unicode" is UTF-16 with a byte order mark: read as text, and
// written back whole in the same encoding, never with 8-bit lines added.
TEST(WriteSetting, ReadsAndKeepsAUtf16FileInItsOwnByteOrder) {
  // Each byte order is paired with the mark that the test puts in front of the text.
  const std::pair<Utf16Order, std::string> orders[] = {{Utf16Order::kLittleEndian, "\xFF\xFE"},
                                                       {Utf16Order::kBigEndian, "\xFE\xFF"}};
  for (const auto& [order, mark] : orders) {
    TempDir dir;
    WriteText(dir / "config.ini", mark + Utf8ToUtf16("[settings]\r\nfilepath=/d\xC3\xA4t\xC3\xA4/\r\ncodepage=1250\r\n"
                                                    "[PC EXE Path]\r\nfilepath=/pc/drb.exe\r\n",
                                                    order));
    // Values come back as UTF-8 whatever the file's encoding.
    EXPECT_EQ(ReadSetting(dir.path(), kSettingsSection), "/d\xC3\xA4t\xC3\xA4/");
    EXPECT_EQ(ReadSetting(dir.path(), kPcExeSection), "/pc/drb.exe");
    EXPECT_EQ(ReadCodePageSetting(dir.path()), 1250);
    ASSERT_EQ(WriteSetting(dir.path(), "/n\xC3\xBC/", kSettingsSection), std::nullopt);
    ASSERT_EQ(WriteCodePageSetting(dir.path(), 1253), std::nullopt);
    ASSERT_EQ(WriteSetting(dir.path(), "/amiga/DRIB2", kAmigaExeSection), std::nullopt);
    // The whole file is written back in the same byte order with its mark, with the same line
    // changes as in the UTF-8 case.
    EXPECT_EQ(ReadText(dir / "config.ini"),
              mark + Utf8ToUtf16("[settings]\r\nFILEPATH=/n\xC3\xBC/\r\ncodepage=1253\r\n[PC EXE Path]\r\n"
                                 "filepath=/pc/drb.exe\r\n[AMIGA EXE Path]\r\nFILEPATH=/amiga/DRIB2\r\n",
                                 order));
  }
  // What is not UTF-16 after the mark is neither read nor written over.
  TempDir dir;
  // The single trailing byte makes the length after the mark odd, so it cannot be whole UTF-16
  // code units.
  const std::string broken = "\xFF\xFE" + Utf8ToUtf16("[settings]\r\nfilepath=/d/\r\n", Utf16Order::kLittleEndian) + "x";
  WriteText(dir / "config.ini", broken);
  EXPECT_EQ(ReadSetting(dir.path(), kSettingsSection), "");
  // The write is refused with a reason, and the file keeps its bytes.
  const std::optional<IoError> refused = WriteSetting(dir.path(), "/new/", kSettingsSection);
  ASSERT_NE(refused, std::nullopt);
  EXPECT_EQ(refused->reason,
            "It starts with a UTF-16 byte order mark but is not UTF-16 text, so it is left as it is.");
  EXPECT_EQ(ReadText(dir / "config.ini"), broken);
}

// A folder name may hold a line feed; written as it is, it would add lines,
// even a section of its own.
TEST(WriteSetting, RefusesALineBreakAndLeavesTheFileAsItWas) {
  TempDir dir;
  const std::string before = "[settings]\r\nFILEPATH=/data/\r\n[PC EXE Path]\r\nFILEPATH=/pc/drb.exe\r\n";
  WriteText(dir / "config.ini", before);
  // The values tried are an LF that would inject a section, a lone CR and a lone LF.
  for (const std::string value : {"/data\n[PC EXE Path]\nFILEPATH=/evil/", "/data\r", "\n"}) {
    const std::optional<IoError> error = WriteSetting(dir.path(), value, kSettingsSection);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->reason, "A line break cannot be stored in the settings file.");
    EXPECT_EQ(ReadText(dir / "config.ini"), before);
  }
  // The same refusal holds one level lower: a line break in the section or key name given to
  // WriteProfileString also fails and changes nothing.
  EXPECT_TRUE(WriteProfileString(dir / "config.ini", "a\nb", "FILEPATH", "x").has_value());
  EXPECT_TRUE(WriteProfileString(dir / "config.ini", "settings", "k\r\ney", "x").has_value());
  EXPECT_EQ(ReadText(dir / "config.ini"), before);
  EXPECT_EQ(ReadSetting(dir.path(), kPcExeSection), "/pc/drb.exe");
}

TEST(CodePageSetting, ReadsAnOfferedCodePageOrTheDefault) {
  const struct {
    const char* content;
    int codePage;
  } cases[] = {
      {"", 1252},
      {"[settings]\r\nFILEPATH=/d/\r\n", 1252},
      {"[settings]\r\nFILEPATH=/d/\r\ncodepage=1253\r\n", 1253},
      {"[SETTINGS]\nCODEPAGE = cp1250\n", 1250},
      {"[settings]\ncodepage=65001\n", 1252},
      {"[other]\ncodepage=1251\n", 1252},
  };
  for (const auto& c : cases) {
    TempDir dir;
    // An empty content string means that no file is written at all.
    if (*c.content) WriteText(dir / "config.ini", c.content);
    EXPECT_EQ(ReadCodePageSetting(dir.path()), c.codePage) << c.content;
  }
}

TEST(CodePageSetting, IsWrittenBesideTheFolderKey) {
  TempDir dir;
  WriteText(dir / "config.ini", "[settings]\r\nFILEPATH=/d/\r\n[AMIGA EXE Path]\r\nFILEPATH=\r\n");
  // The codepage key lands after the folder key at the end of the settings section, ahead of the
  // next section, and the folder value still reads back.
  ASSERT_EQ(WriteCodePageSetting(dir.path(), 1253), std::nullopt);
  EXPECT_EQ(ReadText(dir / "config.ini"),
            "[settings]\r\nFILEPATH=/d/\r\ncodepage=1253\r\n[AMIGA EXE Path]\r\nFILEPATH=\r\n");
  EXPECT_EQ(ReadCodePageSetting(dir.path()), 1253);
  EXPECT_EQ(ReadSetting(dir.path(), kSettingsSection), "/d/");
}

TEST(ProfileFile, RoundTripsCodePageBytes) {
  TempDir dir;
  const std::string value = "C:\\M\xDCLLER\\DATA\\";
  // A byte above 0x7F is written and read back unchanged, and the lookup in upper case still finds
  // the lower-case section and key.
  ASSERT_EQ(WriteProfileString(dir / "x.ini", "s", "k", value), std::nullopt);
  EXPECT_EQ(ReadProfileString(dir / "x.ini", "S", "K"), value);
}

}  // namespace
}  // namespace drib
