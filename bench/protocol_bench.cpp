// The connection's hot path: cutting frames out of the socket's bytes and dispatching them, and the
// byte buffer's readers.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <new>
#include <random>

#include "platform/net/native/scripted_websocket.hpp"
#include "shared/outils/ModuleZelk.hpp"

namespace {

// Counts allocations, to show what a message costs beyond its own storage.
std::size_t allocations = 0;

}  // namespace

// GCC pairs the replaced operators with the library's own and warns of a mismatch that is not there.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  ++allocations;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { ::operator delete(p); }

namespace {

// A world update as the game streams them: mobile identifier, position, direction, speed.
lks::MsgZelk mouvement(std::int32_t mobile) {
  auto message = lks::MsgZelk::nv(30, static_cast<std::uint8_t>(mobile % 4));
  message.e32(mobile).e16(mobile * 7).e16(mobile * 3).e8(mobile % 240).eFloat(1.5);
  return message;
}

struct Flux {
  std::vector<std::uint8_t> octets;
  std::vector<std::size_t> morceaux;  // how the socket delivers them
  std::size_t messages = 0;
};

Flux fluxDeMonde(std::size_t messages) {
  Flux flux;
  for (std::size_t i = 0; i < messages; ++i) {
    const auto message = mouvement(static_cast<std::int32_t>(i));
    lks::ChaineOctet trame;
    trame.eDynNS(static_cast<std::uint32_t>(message.recupTaille())).eChaineOctet(message);
    flux.octets.insert(flux.octets.end(), trame.octets().begin(), trame.octets().end());
  }
  std::mt19937 hasard(7);
  std::uniform_int_distribution<std::size_t> taille(1, 1500);
  for (std::size_t reste = flux.octets.size(); reste > 0;) {
    const std::size_t morceau = std::min(reste, taille(hasard));
    flux.morceaux.push_back(morceau);
    reste -= morceau;
  }
  flux.messages = messages;
  return flux;
}

// The library's client with the game's translation family.
class Client : public lks::ModuleZelk {
 public:
  using lks::ModuleZelk::ModuleZelk;
  std::string familleTraduction() const override { return "lkstrk"; }
};

void extractAndDispatchWorldMessages(benchmark::State& state) {
  const Flux flux = fluxDeMonde(10000);
  lks::platform::ScriptedNetwork reseau;
  Client module("lks-trek", "1.2.1", "127.0.0.1", 5555, reseau.factory());
  std::int64_t somme = 0;
  for (std::uint8_t bas = 0; bas < 4; ++bas) {
    module.protocole().ajouterPaquet(30, bas, [&somme](lks::MsgZelk& m) {
      somme += m.l32s() + m.l16s() + m.l16s() + m.l8();
      somme += static_cast<std::int64_t>(m.lFloat());
    });
  }
  module.connexion();
  reseau.last().open();
  auto& socket = reseau.last();

  std::size_t allocationsAvant = 0;
  std::size_t messages = 0;
  for (auto _ : state) {
    allocationsAvant = allocations;
    std::size_t debut = 0;
    for (const std::size_t morceau : flux.morceaux) {
      socket.receive(std::span(flux.octets).subspan(debut, morceau));
      debut += morceau;
    }
    messages += flux.messages;
  }
  benchmark::DoNotOptimize(somme);
  state.counters["messages_per_second"] = benchmark::Counter(static_cast<double>(messages), benchmark::Counter::kIsRate);
  state.counters["allocations_per_message"] =
      static_cast<double>(allocations - allocationsAvant) / static_cast<double>(flux.messages);
}
// Real time: the machine may be shared, and the figure is about throughput.
BENCHMARK(extractAndDispatchWorldMessages)->UseRealTime();

void readMixedFields(benchmark::State& state) {
  lks::ChaineOctet tampon;
  for (int i = 0; i < 1000; ++i) {
    tampon.e8(i).e16(i).e32(static_cast<std::uint32_t>(i) * 977).eFloat(i * 0.5).eDynS(i - 500).eChaine("Larkspur");
  }
  std::int64_t somme = 0;
  for (auto _ : state) {
    tampon.resetPosition();
    while (tampon.contenuRestant()) {
      somme += tampon.l8() + tampon.l16() + tampon.l32s() + static_cast<std::int64_t>(tampon.lFloat()) + tampon.lDynS();
      somme += static_cast<std::int64_t>(tampon.lChaine().size());
    }
  }
  benchmark::DoNotOptimize(somme);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(tampon.recupTaille()));
}
BENCHMARK(readMixedFields)->UseRealTime();

void readIntegers(benchmark::State& state) {
  lks::ChaineOctet tampon;
  for (int i = 0; i < 4096; ++i) tampon.e32(static_cast<std::uint32_t>(i));
  std::int64_t somme = 0;
  for (auto _ : state) {
    tampon.resetPosition();
    while (tampon.contenuRestant()) somme += tampon.l32s();
  }
  benchmark::DoNotOptimize(somme);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(tampon.recupTaille()));
}
BENCHMARK(readIntegers)->UseRealTime();

}  // namespace
