/*
 * Keeps one handler per message code, together with its field layout and secret positions. The
 * code packs the high byte above the low one, so (26, 8) becomes 6664.
 */
#include "devserver/protocol/dispatcher.hpp"

#include <stdexcept>

namespace lks::devserver {

namespace {
std::uint16_t codeOf(std::uint8_t high, std::uint8_t low) { return static_cast<std::uint16_t>(high << 8 | low); }
}  // namespace

void Dispatcher::add(std::uint8_t high, std::uint8_t low, std::string_view layout, Handler handler,
                     std::vector<std::size_t> secretFields) {
  const auto [it, added] =
      entries_.emplace(codeOf(high, low), Entry{parseLayout(layout), std::move(handler), std::move(secretFields)});
  // emplace keeps the first entry on a duplicate, and the throw stops the second registration.
  if (!added) throw std::logic_error("message " + formatCode(high, low) + " registered twice");
}

const Dispatcher::Entry* Dispatcher::find(std::uint8_t high, std::uint8_t low) const {
  const auto it = entries_.find(codeOf(high, low));
  return it == entries_.end() ? nullptr : &it->second;
}

}  // namespace lks::devserver
