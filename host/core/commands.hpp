#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lks::host {

// Label of the host's only window.
inline constexpr std::string_view kMainWindow = "main";

// A command's failure; what() is the text the page's promise is rejected with.
class CommandError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The named arguments of one command call. Each getter refuses a missing or mistyped argument with an
// error that names it, so a handler decodes everything it needs before it acts.
class CommandArgs {
 public:
  CommandArgs(std::string_view command, const nlohmann::json& args) : command_(command), args_(args) {}

  std::string text(std::string_view name) const;
  std::int32_t int32(std::string_view name) const;
  bool boolean(std::string_view name) const;
  // An object whose every value is a text, as (name, value) pairs in the object's order.
  std::vector<std::pair<std::string, std::string>> textPairs(std::string_view name) const;

 private:
  const nlohmann::json& field(std::string_view name, std::string_view expected) const;
  [[noreturn]] void refuse(std::string_view name, std::string_view problem) const;

  std::string_view command_;
  const nlohmann::json& args_;
};

// Who sent a call: the label of the window whose page made it.
struct CommandCaller {
  std::string window = std::string(kMainWindow);
};

// The answer to one call: the command's result (null for none), or its error text.
struct CommandOutcome {
  nlohmann::json result;
  std::optional<std::string> error;
};
using Completion = std::function<void(CommandOutcome)>;

// The commands the page may call through the bridge, by name.
class CommandRegistry {
 public:
  // Returns the command's result (null for none), or throws CommandError.
  using Handler = std::function<nlohmann::json(const CommandArgs&)>;
  // A command that answers later. It decodes its arguments before returning (they live only for the
  // call) and then calls `done` once, at once or from the event loop; throwing CommandError before it
  // has answered is answering with that error.
  using AsyncHandler = std::function<void(const CommandArgs&, Completion done)>;
  // Labels of the windows whose pages may call a command; empty means every window.
  using Windows = std::set<std::string, std::less<>>;

  void add(std::string name, Handler handler, Windows windows = {});
  void addAsync(std::string name, AsyncHandler handler, Windows windows = {});

  // Decodes a bridge payload ({"command": name, "args": {…}}) and runs the command, which answers
  // through `done` exactly once. A malformed payload, an unknown command, a caller the command does
  // not admit, refused arguments and the command's own failure are all answered as errors.
  void dispatch(std::string_view payload, const CommandCaller& caller, Completion done) const;

  // The same for a caller that needs the answer at once. Throws CommandError for every failure,
  // including a command that would answer only later.
  nlohmann::json dispatch(std::string_view payload, const CommandCaller& caller = {}) const;

 private:
  struct Entry {
    AsyncHandler handler;
    Windows windows;
  };
  const Entry& admit(std::string_view payload, const CommandCaller& caller, nlohmann::json& request) const;

  std::map<std::string, Entry, std::less<>> handlers_;
};

}  // namespace lks::host
