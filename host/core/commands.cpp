/*
 * Turns a bridge payload into a handler call and a single answer. CommandRegistry stores handlers
 * by name, each with an optional set of windows allowed to call it. admit parses and checks the
 * payload, then dispatch runs the handler with a CommandArgs view of the named arguments. The
 * CommandArgs accessors each validate one argument and throw CommandError naming the command and
 * the argument. dispatch turns any thrown std::exception into the call's error answer.
 */
#include "host/core/commands.hpp"

#include <limits>
#include <memory>
#include <utility>

namespace lks::host {

// This always throws, so each accessor can treat a refusal as leaving the function.
void CommandArgs::refuse(std::string_view name, std::string_view problem) const {
  throw CommandError("command " + std::string(command_) + ": argument \"" + std::string(name) + "\" " +
                     std::string(problem));
}

const nlohmann::json& CommandArgs::field(std::string_view name, std::string_view expected) const {
  const auto it = args_.find(name);
  if (it == args_.end()) refuse(name, "is missing");
  // A null value is refused just like a wrong type, so handlers never receive JSON null.
  if (it->is_null()) refuse(name, "is null, expected " + std::string(expected));
  return *it;
}

std::string CommandArgs::text(std::string_view name) const {
  const auto& value = field(name, "a text");
  if (!value.is_string()) refuse(name, "must be a text");
  return value.get<std::string>();
}

std::int32_t CommandArgs::int32(std::string_view name) const {
  const auto& value = field(name, "an integer");
  constexpr auto lo = std::numeric_limits<std::int32_t>::min();
  constexpr auto hi = std::numeric_limits<std::int32_t>::max();
  if (value.is_number_integer()) {
    const auto n = value.get<std::int64_t>();
    // Unsigned values are compared as unsigned. For example, 18446744073709551615 read as int64
    // would be -1 and pass the signed range check, but here it is refused.
    if (value.is_number_unsigned() ? value.get<std::uint64_t>() <= std::uint64_t(hi) : (n >= lo && n <= hi)) {
      return static_cast<std::int32_t>(n);
    }
  } else if (value.is_number_float()) {
    // JavaScript numbers arrive as doubles when they were computed; whole values are accepted.
    const double d = value.get<double>();
    // The range check comes before the cast because casting an out-of-range double to int32 is
    // undefined. For example, 5.0 passes while 5.5 and 3e9 are refused, and NaN fails every
    // comparison.
    if (d >= lo && d <= hi && d == static_cast<double>(static_cast<std::int32_t>(d))) {
      return static_cast<std::int32_t>(d);
    }
  }
  // This is reached by non-numbers and by values that are out of range or fractional. refuse
  // throws, so the function never falls off its end.
  refuse(name, "must be a signed 32-bit integer");
}

bool CommandArgs::boolean(std::string_view name) const {
  const auto& value = field(name, "a boolean");
  if (!value.is_boolean()) refuse(name, "must be a boolean");
  return value.get<bool>();
}

std::vector<std::pair<std::string, std::string>> CommandArgs::textPairs(std::string_view name) const {
  const auto& value = field(name, "an object of texts");
  if (!value.is_object()) refuse(name, "must be an object of texts");
  std::vector<std::pair<std::string, std::string>> pairs;
  // One entry that is not a string refuses the whole object. Pairs come in the order the JSON
  // object iterates its keys.
  for (const auto& [key, item] : value.items()) {
    if (!item.is_string()) refuse(name, "must be an object of texts");
    pairs.emplace_back(key, item.get<std::string>());
  }
  return pairs;
}

// A synchronous handler is wrapped as an async one that answers at once with no error. Anything it
// throws reaches dispatch's catch.
void CommandRegistry::add(std::string name, Handler handler, Windows windows) {
  addAsync(
      std::move(name),
      [handler = std::move(handler)](const CommandArgs& args, Completion done) { done({handler(args), {}}); },
      std::move(windows));
}

void CommandRegistry::addAsync(std::string name, AsyncHandler handler, Windows windows) {
  // Registering a name again replaces the earlier handler and its windows.
  handlers_.insert_or_assign(std::move(name), Entry{std::move(handler), std::move(windows)});
}

const CommandRegistry::Entry& CommandRegistry::admit(std::string_view payload, const CommandCaller& caller,
                                                     nlohmann::json& request) const {
  // Parsing without exceptions yields a discarded value on bad JSON, and that value fails the
  // object check below.
  request = nlohmann::json::parse(payload, nullptr, /*allow_exceptions=*/false);
  if (!request.is_object()) throw CommandError("malformed command payload: not a JSON object");
  const auto command = request.find("command");
  if (command == request.end() || !command->is_string()) {
    throw CommandError("malformed command payload: no command name");
  }
  const auto& name = command->get_ref<const std::string&>();
  const auto entry = handlers_.find(name);
  if (entry == handlers_.end()) throw CommandError("unknown command: " + name);
  // An empty window set admits every window.
  if (!entry->second.windows.empty() && !entry->second.windows.contains(caller.window)) {
    throw CommandError("command " + name + " is not permitted for window \"" + caller.window + "\"");
  }
  const auto args = request.find("args");
  // Missing or null args are accepted here, and dispatch treats them as no arguments.
  if (args != request.end() && !args->is_object() && !args->is_null()) {
    throw CommandError("command " + name + ": arguments must be an object of named values");
  }
  return entry->second;
}

void CommandRegistry::dispatch(std::string_view payload, const CommandCaller& caller, Completion done) const {
  // A handler that answers and then throws must not answer twice.
  auto answered = std::make_shared<bool>(false);
  // std::exchange marks the call answered and returns the previous flag, so only the first outcome
  // reaches done.
  Completion once = [answered, done = std::move(done)](CommandOutcome outcome) {
    if (std::exchange(*answered, true)) return;
    done(std::move(outcome));
  };
  try {
    nlohmann::json request;
    const Entry& entry = admit(payload, caller, request);
    static const nlohmann::json kNoArgs = nlohmann::json::object();
    const auto args = request.find("args");
    const auto& named = (args == request.end() || args->is_null()) ? kNoArgs : *args;
    // admit has already checked that "command" exists and is a string, so get_ref cannot fail
    // here.
    entry.handler(CommandArgs(request["command"].get_ref<const std::string&>(), named), once);
  } catch (const std::exception& error) {
    // Nothing may unwind into the web engine's callbacks: any failure is the call's answer.
    once({nullptr, error.what()});
  }
}

nlohmann::json CommandRegistry::dispatch(std::string_view payload, const CommandCaller& caller) const {
  // Shared, because a command that answers later would write after this call has returned.
  auto answer = std::make_shared<std::optional<CommandOutcome>>();
  // If the handler answered synchronously, the outcome is set by now. Otherwise nothing is set,
  // and the call is refused below.
  dispatch(payload, caller, [answer](CommandOutcome outcome) { *answer = std::move(outcome); });
  if (!*answer) throw CommandError("the command answers later; it cannot be called synchronously");
  if ((*answer)->error) throw CommandError(*(*answer)->error);
  return std::move((*answer)->result);
}

}  // namespace lks::host
