#include "host/core/commands.hpp"

#include <limits>

namespace lks::host {

void CommandArgs::refuse(std::string_view name, std::string_view problem) const {
  throw CommandError("command " + std::string(command_) + ": argument \"" + std::string(name) + "\" " +
                     std::string(problem));
}

const nlohmann::json& CommandArgs::field(std::string_view name, std::string_view expected) const {
  const auto it = args_.find(name);
  if (it == args_.end()) refuse(name, "is missing");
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
    if (value.is_number_unsigned() ? value.get<std::uint64_t>() <= std::uint64_t(hi) : (n >= lo && n <= hi)) {
      return static_cast<std::int32_t>(n);
    }
  } else if (value.is_number_float()) {
    // JavaScript numbers arrive as doubles when they were computed; whole values are accepted.
    const double d = value.get<double>();
    if (d >= lo && d <= hi && d == static_cast<double>(static_cast<std::int32_t>(d))) {
      return static_cast<std::int32_t>(d);
    }
  }
  refuse(name, "must be a signed 32-bit integer");
}

bool CommandArgs::boolean(std::string_view name) const {
  const auto& value = field(name, "a boolean");
  if (!value.is_boolean()) refuse(name, "must be a boolean");
  return value.get<bool>();
}

void CommandRegistry::add(std::string name, Handler handler) {
  handlers_.insert_or_assign(std::move(name), std::move(handler));
}

nlohmann::json CommandRegistry::dispatch(std::string_view payload) const {
  const auto request = nlohmann::json::parse(payload, nullptr, /*allow_exceptions=*/false);
  if (!request.is_object()) throw CommandError("malformed command payload: not a JSON object");
  const auto command = request.find("command");
  if (command == request.end() || !command->is_string()) {
    throw CommandError("malformed command payload: no command name");
  }
  const auto& name = command->get_ref<const std::string&>();
  const auto handler = handlers_.find(name);
  if (handler == handlers_.end()) throw CommandError("unknown command: " + name);

  static const nlohmann::json kNoArgs = nlohmann::json::object();
  const auto args = request.find("args");
  if (args != request.end() && !args->is_object() && !args->is_null()) {
    throw CommandError("command " + name + ": arguments must be an object of named values");
  }
  const auto& named = (args == request.end() || args->is_null()) ? kNoArgs : *args;
  return handler->second(CommandArgs(name, named));
}

}  // namespace lks::host
