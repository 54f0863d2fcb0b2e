/*
 * Checks the devserver's line-based script: parseScript turns text into Send, After and Expect
 * steps, and a ScriptRunner driven through start, onMessage and finish reports each step to a
 * RecordingClient as notes and sends. The messages are parsed from text and fed by hand, so each
 * test decides exactly which message arrives while which step is pending.
 */
#include <gtest/gtest.h>

#include "devserver/script/script.hpp"
#include "tests/devserver/recording_client.hpp"

namespace lks::devserver {
namespace {

using test::RecordingClient;

TEST(Script, ParsesStepsAndNamesTheLineOfAMistake) {
  // The comment line and the blank line give no step, a # inside quotes stays part of the string,
  // and a # after the fields starts a comment, so five lines yield three steps.
  const auto steps = parseScript(
      "# greeting\n"
      "send (6, 9) str \"hello # not a comment\"  # a comment\n"
      "\n"
      "after (176, 1) str \"fr\" send (28, 98) str \"send me\"\n"
      "expect (28, 6) u8 7\n");
  ASSERT_EQ(steps.size(), 3u);
  EXPECT_EQ(steps[0].kind, ScriptStep::Kind::Send);
  EXPECT_EQ(formatMessage(steps[0].reply), "(6, 9) str \"hello # not a comment\"");
  EXPECT_EQ(steps[1].kind, ScriptStep::Kind::After);
  EXPECT_TRUE(steps[1].fieldsGiven);
  EXPECT_EQ(formatMessage(steps[1].awaited), "(176, 1) str \"fr\"");
  EXPECT_EQ(formatMessage(steps[1].reply), "(28, 98) str \"send me\"");
  EXPECT_EQ(steps[2].kind, ScriptStep::Kind::Expect);
  EXPECT_EQ(steps[2].line, 5);

  for (const char* bad : {"shout (1, 1)", "after (1, 1)", "send (1, 1) u8 300", "expect"}) {
    try {
      parseScript(std::string("send (1, 1)\n") + bad + "\n");
      ADD_FAILURE() << bad;
    } catch (const MessageTextError& error) {
      EXPECT_NE(std::string(error.what()).find("script line 2"), std::string::npos) << error.what();
    }
  }
}

TEST(Script, WaitsForTheMessagesItNamesAndReportsMismatches) {
  const auto steps = parseScript(
      "send (6, 9) str \"welcome\"\n"
      "after (176, 1) str \"fr\" send (28, 6) i8 3\n"
      "expect (28, 6) u8 3\n"
      "expect (26, 26)\n"
      "send (28, 98) str \"elsewhere\"\n"
      "expect (176, 3) str \"en\"\n");
  RecordingClient client;
  ScriptRunner runner(steps);
  runner.start(client);
  runner.onMessage(parseMessage("(176, 1) str \"en\""), client);  // other fields: keeps waiting
  runner.onMessage(parseMessage("(176, 1) str \"fr\""), client);
  runner.onMessage(parseMessage("(26, 26)"), client);  // not awaited yet
  runner.onMessage(parseMessage("(28, 6) u8 3"), client);
  runner.onMessage(parseMessage("(26, 26)"), client);
  runner.onMessage(parseMessage("(176, 3) str \"fr\""), client);
  runner.finish(client);

  const std::vector<std::string> expected{
      "script: line 1: send (6, 9) str \"welcome\"",
      "send (6, 9) str \"welcome\"",
      "script: line 2: after (176, 1) str \"fr\" send (28, 6) i8 3",
      "send (28, 6) i8 3",
      "script: line 3: met: expect (28, 6) u8 3",
      "script: line 4: met: expect (26, 26)",
      "script: line 5: send (28, 98) str \"elsewhere\"",
      "send (28, 98) str \"elsewhere\"",
      "script: line 6: failed: expected (176, 3) str \"en\", got (176, 3) str \"fr\"",
      "script: done",
  };
  EXPECT_EQ(client.events, expected);
}

// finish arrives while the expect is pending, so the runner names that step and the send after it
// never goes out.
TEST(Script, SaysWhereItStoppedWhenTheClientLeaves) {
  const auto steps = parseScript("expect (26, 26)\nsend (26, 26)\n");
  RecordingClient client;
  ScriptRunner runner(steps);
  runner.start(client);
  runner.finish(client);
  EXPECT_EQ(client.events, std::vector<std::string>{"script: stopped at line 1: expect (26, 26)"});
}

}  // namespace
}  // namespace lks::devserver
