// Frames per second of the real host drawing the demo world: a guest logs in against a devserver on
// loopback and, once the world shows, the page counts its display frames (the client draws on each)
// for a few seconds. Prints "name: value unit" lines like the other benchmarks.
#include <chrono>
#include <cstdio>
#include <thread>

#include "tests/support/devserver_process.hpp"
#include "tests/support/guest_session.hpp"
#include "tests/support/host_process.hpp"

using namespace lks::test;

namespace {

constexpr auto kMesure = std::chrono::seconds(5);
// The black cover fades out after the loading screen has gone.
constexpr auto kFinDuFondu = std::chrono::seconds(2);

constexpr const char* kDebutComptage =
    "window.lksComptage = {images: 0, debut: performance.now()};"
    "const suivante = () => { window.lksComptage.images++; requestAnimationFrame(suivante); };"
    "requestAnimationFrame(suivante);";
constexpr const char* kImagesParSeconde =
    "const c = window.lksComptage; return c.images * 1000 / (performance.now() - c.debut);";

double imagesParSeconde(const DevserverProcess& devserver) {
  GuestSession invite(devserver);
  auto& session = invite.session;
  std::this_thread::sleep_for(kFinDuFondu);
  session.script(kDebutComptage);
  std::this_thread::sleep_for(kMesure);
  return session.script(kImagesParSeconde).get<double>();
}

}  // namespace

int main(int argc, char** argv) {
  ensureDisplay(argc, argv, "1600x1000x24");
  try {
    DevserverProcess devserver;
    std::printf("host_demo_world_frames_per_second: %.1f fps\n", imagesParSeconde(devserver));
    return 0;
  } catch (const std::exception& erreur) {
    std::fprintf(stderr, "bench_world_host: %s\n", erreur.what());
    return 1;
  }
}
