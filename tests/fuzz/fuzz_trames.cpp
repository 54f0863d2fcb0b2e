// The frame extractor and the dispatcher on an arbitrary byte stream cut into arbitrary chunks: bad
// frames are dropped and reported, nothing crashes, the connection stays open.
#include <cstdint>
#include <cstdlib>

#include "tests/fuzz/fuzz_session.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  lks::fuzz::Session session;
  auto& socket = session.reseau.sockets().front();
  const std::size_t morceau = data[0] % 32 + 1;
  for (std::size_t debut = 1; debut < size && !socket->closedByClient(); debut += morceau) {
    socket->receive(std::span(data + debut, std::min(morceau, size - debut)));
  }
  // A server move is the only reason to drop the first socket.
  if (session.reseau.sockets().size() == 1 && !socket->isOpen()) std::abort();
  return 0;
}
