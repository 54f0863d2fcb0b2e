// Time from starting the host to the first frame the client draws, against a devserver on loopback,
// and the size of the client's WebAssembly. The client marks its first drawn frame in the page's
// performance timeline ("lks-premiere-image"); the host is started through a wrapper that writes the
// wall clock just before it runs the host. Prints "name: value unit" lines like the other benchmarks.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/devserver_process.hpp"
#include "tests/support/host_process.hpp"
#include "tests/support/webdriver_session.hpp"

namespace fs = std::filesystem;
using namespace lks::test;

namespace {

constexpr int kEssais = 5;

// The page's wall-clock time of the first frame, in ms since the epoch; null until it is drawn.
constexpr const char* kPremiereImage =
    "const m = performance.getEntriesByName('lks-premiere-image');"
    "return m.length ? Date.now() - performance.now() + m[0].startTime : null;";

double mesurerUnDemarrage(const DevserverProcess& devserver) {
  const PrivateHome maison;
  const fs::path horodatage = maison.path() / "debut-hote";
  const fs::path lanceur = maison.path() / "lancer-hote.sh";
  {
    std::ofstream script(lanceur);
    script << "#!/bin/sh\ndate +%s%N > '" << horodatage.string() << "'\nexec '" << LKS_HOST << "' \"$@\"\n";
  }
  fs::permissions(lanceur, fs::perms::owner_all);

  auto env = maison.environment();
  env.merge(devserver.hostEnvironment());
  WebDriverProcess pilote(env);
  WebDriverSession session(pilote, lanceur.string(), {"--automation"});
  const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (std::chrono::steady_clock::now() < limite) {
    const auto premiereImage = session.script(kPremiereImage);
    if (premiereImage.is_number()) {
      std::ifstream debut(horodatage);
      long long nanosecondes = 0;
      debut >> nanosecondes;
      return premiereImage.get<double>() - static_cast<double>(nanosecondes) / 1e6;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  throw std::runtime_error("the client drew no frame within 60 s");
}

}  // namespace

int main(int argc, char** argv) {
  ensureDisplay(argc, argv, "1600x1000x24");
  try {
    DevserverProcess devserver;
    std::vector<double> durees;
    for (int i = 0; i < kEssais; ++i) durees.push_back(mesurerUnDemarrage(devserver));
    std::sort(durees.begin(), durees.end());
    std::printf("host_start_to_first_frame_median: %.0f ms\n", durees[durees.size() / 2]);
    std::printf("host_start_to_first_frame_min: %.0f ms\n", durees.front());
    if (fs::exists(LKS_CLIENT_WASM)) {
      std::printf("client_wasm_size: %.1f KB\n", static_cast<double>(fs::file_size(LKS_CLIENT_WASM)) / 1024);
    }
    return 0;
  } catch (const std::exception& erreur) {
    std::fprintf(stderr, "bench_first_frame: %s\n", erreur.what());
    return 1;
  }
}
