// Commands that answer later, and commands limited to some windows.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "host/core/commands.hpp"

namespace lks::host {
namespace {

using nlohmann::json;

// Builds a dispatch payload; args default to an empty object.
std::string payload(const std::string& command, const json& args = json::object()) {
  return json{{"command", command}, {"args", args}}.dump();
}

TEST(AsyncCommands, AnswerWhenTheyAreDoneAndOnlyOnce) {
  CommandRegistry commands;
  std::vector<Completion> waiting;
  // The argument is decoded before the completion is kept, so a missing key refuses the call
  // before anything is queued.
  commands.addAsync("later", [&waiting](const CommandArgs& args, Completion done) {
    args.text("key");
    waiting.push_back(std::move(done));
  });
  std::vector<CommandOutcome> answers;
  commands.dispatch(payload("later", {{"key", "k"}}), {}, [&answers](CommandOutcome o) { answers.push_back(o); });
  EXPECT_TRUE(answers.empty());
  ASSERT_EQ(waiting.size(), 1u);
  // The second call to the same completion is dropped: only the first answer reaches the caller.
  waiting[0]({"done", {}});
  waiting[0]({"again", {}});
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0].result, "done");

  // Refused arguments answer at once, and the command never starts.
  commands.dispatch(payload("later"), {}, [&answers](CommandOutcome o) { answers.push_back(o); });
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_EQ(answers[1].error, "command later: argument \"key\" is missing");
  EXPECT_EQ(waiting.size(), 1u);

  // A synchronous caller cannot wait.
  try {
    // Without an answer callback, dispatch throws instead of blocking, because this command can
    // only answer later.
    commands.dispatch(payload("later", {{"key", "k"}}));
    ADD_FAILURE() << "answered synchronously";
  } catch (const CommandError& error) {
    EXPECT_EQ(std::string(error.what()), "the command answers later; it cannot be called synchronously");
  }
  waiting.back()({"late", {}});  // answering after the synchronous caller gave up is harmless
}

TEST(AsyncCommands, AFailureAfterAnsweringIsNotASecondAnswer) {
  CommandRegistry commands;
  commands.addAsync("answers-then-throws", [](const CommandArgs&, Completion done) {
    // The command answers and then throws; the registry must not turn the throw into a second
    // answer.
    done({1, {}});
    throw CommandError("too late");
  });
  commands.addAsync("throws", [](const CommandArgs&, Completion) { throw std::runtime_error("broken"); });
  std::vector<CommandOutcome> answers;
  for (const char* command : {"answers-then-throws", "throws"}) {
    commands.dispatch(payload(command), {}, [&answers](CommandOutcome o) { answers.push_back(o); });
  }
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_EQ(answers[0].result, 1);
  EXPECT_FALSE(answers[0].error);
  // A non-CommandError exception thrown before any answer still becomes the one answer, carrying
  // its what() text.
  EXPECT_EQ(answers[1].error, "broken");
}

TEST(WindowLimitedCommands, RefuseOtherWindowsBeforeDecodingArguments) {
  CommandRegistry commands;
  int runs = 0;
  commands.add("main_only",
               [&runs](const CommandArgs& args) -> json {
                 ++runs;
                 return args.int32("n");
               },
               {"main"});
  commands.add("anyone", [](const CommandArgs&) -> json { return "hi"; });
  EXPECT_EQ(commands.dispatch(payload("main_only", {{"n", 2}}), CommandCaller{"main"}), 2);
  EXPECT_EQ(commands.dispatch(payload("anyone"), CommandCaller{"tray"}), "hi");
  try {
    // The window is refused before args.int32 runs, so the missing n is never reported and runs
    // stays at 1.
    commands.dispatch(payload("main_only"), CommandCaller{"tray"});
    ADD_FAILURE() << "admitted";
  } catch (const CommandError& error) {
    EXPECT_EQ(std::string(error.what()), "command main_only is not permitted for window \"tray\"");
  }
  EXPECT_EQ(runs, 1);
}

}  // namespace
}  // namespace lks::host
