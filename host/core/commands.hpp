#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

namespace lks::host {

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

 private:
  const nlohmann::json& field(std::string_view name, std::string_view expected) const;
  [[noreturn]] void refuse(std::string_view name, std::string_view problem) const;

  std::string_view command_;
  const nlohmann::json& args_;
};

// The commands the page may call through the bridge, by name.
class CommandRegistry {
 public:
  // Returns the command's result (null for none), or throws CommandError.
  using Handler = std::function<nlohmann::json(const CommandArgs&)>;

  void add(std::string name, Handler handler);

  // Decodes a bridge payload ({"command": name, "args": {…}}) and runs the command. Throws CommandError
  // for a malformed payload, an unknown command, refused arguments or the command's own failure.
  nlohmann::json dispatch(std::string_view payload) const;

 private:
  std::map<std::string, Handler, std::less<>> handlers_;
};

}  // namespace lks::host
