#include "core/common/ConsoleText.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace drib {
namespace {

// A console that keeps what it is given, write by write.
struct RecordingConsole {
  std::vector<std::u16string> writes;
  bool accepts = true;

  std::unique_ptr<ConsoleWriter> Writer() {
    return std::make_unique<ConsoleWriter>([this](std::u16string_view units) {
      writes.emplace_back(units);
      return accepts;
    });
  }
  std::u16string Shown() const {
    std::u16string all;
    for (const std::u16string& w : writes) all += w;
    return all;
  }
};

TEST(ConsoleWriter, WritesACharacterCutBetweenTwoWritesWholeWithTheSecond) {
  RecordingConsole console;
  const std::unique_ptr<ConsoleWriter> writer = console.Writer();
  EXPECT_TRUE(writer->Write("Z:\\\xD0"));
  EXPECT_TRUE(writer->Write("\x96\\Ji\xC5"));
  EXPECT_TRUE(writer->Write("\x99\xC3\xAD\n"));
  EXPECT_EQ(console.writes, (std::vector<std::u16string>{u"Z:\\", u"\u0416\\Ji", u"\u0159\u00ED\n"}));
}

TEST(ConsoleWriter, ReportsAConsoleThatRefusesTheText) {
  RecordingConsole console;
  console.accepts = false;
  EXPECT_FALSE(console.Writer()->Write("dribble"));
}

// Through a stream, as the programs write: whatever the pieces, the console
// shows the text, also past the buffer's size.
TEST(ConsoleStreamBuffer, ShowsWhatTheStreamWrites) {
  RecordingConsole console;
  std::string longLine;
  for (int i = 0; i < 700; ++i) longLine += "\xD0\x96";  // more than the buffer holds, cut anywhere
  {
    ConsoleStreamBuffer buffer(console.Writer());
    std::ostream stream(&buffer);
    stream << "Unpacked " << "Ji\xC5\x99\xC3\xAD" << '\n' << longLine << std::flush;
    EXPECT_TRUE(stream.good());
  }
  EXPECT_EQ(console.Shown(), u"Unpacked Ji\u0159\u00ED\n" + std::u16string(700, u'\u0416'));
}

TEST(ConsoleStreamBuffer, FailsTheStreamWhenTheConsoleRefuses) {
  RecordingConsole console;
  console.accepts = false;
  ConsoleStreamBuffer buffer(console.Writer());
  std::ostream stream(&buffer);
  stream << "text" << std::flush;
  EXPECT_TRUE(stream.bad());
}

}  // namespace
}  // namespace drib
