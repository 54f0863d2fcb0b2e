// Every base handler on arbitrary message bodies: the input is one message, code first.
#include <cstdint>
#include <exception>

#include "tests/fuzz/fuzz_session.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  lks::fuzz::Session session;
  lks::MsgZelk message(std::span(data, size));
  const std::uint16_t code = message.l16();
  try {
    session.module->protocole().receptionMessage(code, message);
  } catch (const std::exception&) {
    // Dropped, as the connection drops it.
  }
  return 0;
}
