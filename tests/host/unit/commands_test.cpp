/*
 * Tests CommandRegistry's synchronous dispatch. A JSON payload naming a command and its args is
 * parsed, the arguments are decoded through CommandArgs' typed getters, and any refusal surfaces
 * as a CommandError whose text the tests compare exactly. The shared registry holds one command
 * that reads a text, a 32-bit integer and a boolean and echoes them back.
 */
#include "host/core/commands.hpp"

#include <gtest/gtest.h>

namespace lks::host {
namespace {

// The command reads its arguments in the order details, partySize, flag, so in a payload with
// several faults the first one in that order is the one reported.
CommandRegistry registryWithPresenceLikeCommand() {
  CommandRegistry commands;
  commands.add("set_thing", [](const CommandArgs& args) -> nlohmann::json {
    const auto details = args.text("details");
    const auto size = args.int32("partySize");
    const auto flag = args.boolean("flag");
    return {{"details", details}, {"partySize", size}, {"flag", flag}};
  });
  return commands;
}

// Returns the CommandError text, or a marker when dispatch succeeded, so each case compares a
// single string.
std::string errorOf(const CommandRegistry& commands, std::string_view payload) {
  try {
    commands.dispatch(payload);
  } catch (const CommandError& error) {
    return error.what();
  }
  return "(no error)";
}

TEST(CommandRegistry, RunsACommandWithDecodedArguments) {
  const auto result = registryWithPresenceLikeCommand().dispatch(
      R"({"command":"set_thing","args":{"details":"d","partySize":-3,"flag":true}})");
  EXPECT_EQ(result, (nlohmann::json{{"details", "d"}, {"partySize", -3}, {"flag", true}}));
}

// 4.0 is a whole number and decodes as int32 4, whereas 1.5 among the refusal cases does not.
TEST(CommandRegistry, AcceptsWholeNumbersSentAsDoubles) {
  const auto result = registryWithPresenceLikeCommand().dispatch(
      R"({"command":"set_thing","args":{"details":"","partySize":4.0,"flag":false}})");
  EXPECT_EQ(result["partySize"], 4);
}

TEST(CommandRegistry, RefusesBadPayloadsAndArgumentsWithAClearText) {
  struct Case {
    const char* payload;
    const char* error;
  };
  // A null value gets its own message, distinct from a wrong type. 2147483648 is one past the
  // largest signed 32-bit value, so it is refused rather than wrapped.
  const Case cases[] = {
      {"", "malformed command payload: not a JSON object"},
      {"{not json", "malformed command payload: not a JSON object"},
      {"[1,2]", "malformed command payload: not a JSON object"},
      {R"({"args":{}})", "malformed command payload: no command name"},
      {R"({"command":7})", "malformed command payload: no command name"},
      {R"({"command":"nope"})", "unknown command: nope"},
      {R"({"command":"set_thing","args":[1]})", "command set_thing: arguments must be an object of named values"},
      {R"({"command":"set_thing","args":{"partySize":1,"flag":true}})",
       "command set_thing: argument \"details\" is missing"},
      {R"({"command":"set_thing","args":{"details":null,"partySize":1,"flag":true}})",
       "command set_thing: argument \"details\" is null, expected a text"},
      {R"({"command":"set_thing","args":{"details":5,"partySize":1,"flag":true}})",
       "command set_thing: argument \"details\" must be a text"},
      {R"({"command":"set_thing","args":{"details":"x","partySize":"1","flag":true}})",
       "command set_thing: argument \"partySize\" must be a signed 32-bit integer"},
      {R"({"command":"set_thing","args":{"details":"x","partySize":2147483648,"flag":true}})",
       "command set_thing: argument \"partySize\" must be a signed 32-bit integer"},
      {R"({"command":"set_thing","args":{"details":"x","partySize":1.5,"flag":true}})",
       "command set_thing: argument \"partySize\" must be a signed 32-bit integer"},
      {R"({"command":"set_thing","args":{"details":"x","partySize":1,"flag":1}})",
       "command set_thing: argument \"flag\" must be a boolean"},
  };
  const auto commands = registryWithPresenceLikeCommand();
  for (const auto& c : cases) EXPECT_EQ(errorOf(commands, c.payload), c.error) << c.payload;
}

// Both arguments are read before runs changes, so a missing b leaves runs at 0 and the command has
// no effect.
TEST(CommandRegistry, ArgumentsAreDecodedBeforeTheCommandActs) {
  CommandRegistry commands;
  int runs = 0;
  commands.add("act", [&](const CommandArgs& args) -> nlohmann::json {
    const auto a = args.text("a");
    const auto b = args.int32("b");
    ++runs;
    return a + std::to_string(b);
  });
  EXPECT_EQ(errorOf(commands, R"({"command":"act","args":{"a":"x"}})"), "command act: argument \"b\" is missing");
  EXPECT_EQ(runs, 0);
  EXPECT_EQ(commands.dispatch(R"({"command":"act","args":{"a":"x","b":2}})"), "x2");
  EXPECT_EQ(runs, 1);
}

}  // namespace
}  // namespace lks::host
