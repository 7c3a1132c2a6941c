/*
 * Checks how the program answers its command line, both before and after the GUI toolkit takes its
 * own options. AnswerCommandLine sees the raw arguments and ends the program only for help or
 * version, with exit code 0. AnswerLeftOverArguments sees what the toolkit left over and refuses
 * anything with exit code 2 and a pointer to the help option. Each answer carries exitNow,
 * exitCode and the text to print.
 */
#include "core/shell/CommandLine.h"

#include <gtest/gtest.h>

namespace drib {
namespace {

TEST(CommandLine, VersionAndHelpPrintAndEnd) {
  const CommandLineAnswer version = AnswerCommandLine({"--version"}, "1.2.3");
  EXPECT_TRUE(version.exitNow);
  EXPECT_EQ(version.exitCode, 0);
  EXPECT_EQ(version.output, "Dribbledesk 1.2.3\n");

  // Both the long and the short help spelling must end the program and print the usage line.
  for (const char* help : {"--help", "-h"}) {
    const CommandLineAnswer answer = AnswerCommandLine({help}, "1.2.3");
    EXPECT_TRUE(answer.exitNow) << help;
    EXPECT_EQ(answer.exitCode, 0);
    EXPECT_NE(answer.output.find("Usage: dribbledesk [--help | --version]"), std::string::npos);
  }
  // Help wins over version, wherever each stands.
  EXPECT_NE(AnswerCommandLine({"--version", "--help"}, "1").output.find("Usage:"), std::string::npos);
}

TEST(CommandLine, OtherArgumentsOpenTheWindow) {
  // Only exact option names count: "--versions" and a bare "help" fall through, as do toolkit
  // options such as "-platform", so the window opens.
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{}, {"-platform", "offscreen"}, {"--versions"}, {"help"}}) {
    EXPECT_FALSE(AnswerCommandLine(arguments, "1").exitNow);
  }
}

TEST(CommandLine, WhatTheToolkitLeavesIsRefusedWithExitCode2) {
  // An empty remainder leaves nothing to refuse, so the program carries on.
  EXPECT_FALSE(AnswerLeftOverArguments({}).exitNow);
  const struct {
    std::vector<std::string> arguments;
    std::string says;
  } cases[] = {
      {{"--frob"}, "dribbledesk: unknown option '--frob'\n"},
      {{"-x", "TEAM.008"}, "dribbledesk: unknown option '-x'\n"},
      {{"TEAM.008"}, "dribbledesk: the editor takes no file on its command line ('TEAM.008')"},
      {{"-"}, "dribbledesk: the editor takes no file on its command line ('-')"},
  };
  for (const auto& c : cases) {
    const CommandLineAnswer answer = AnswerLeftOverArguments(c.arguments);
    EXPECT_TRUE(answer.exitNow) << c.arguments[0];
    EXPECT_EQ(answer.exitCode, 2);
    // rfind from position 0 checks that the message begins with the expected text, so each message
    // may go on after it, and each must name the help option.
    EXPECT_EQ(answer.output.rfind(c.says, 0), 0u) << answer.output;
    EXPECT_NE(answer.output.find("dribbledesk --help"), std::string::npos);
  }
}

}  // namespace
}  // namespace drib
