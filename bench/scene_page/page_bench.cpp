// The page benchmarks in the benchmark host's web engine (WebKitGTK): our renderer, then pixi.js on the
// same scene, then the running creatures, then the world's frame and messages. Prints each run's "name: value unit" lines and the ratios of
// the sprites ours keeps to the peer's at the same frame budget.
#include <cstdio>
#include <map>
#include <sstream>
#include <string>

#include "tests/support/host_process.hpp"

using namespace lks::test;

namespace {

// A page that never reports is ended by --quit-after; its figures are then simply missing.
constexpr int kPageLimitMs = 900000;

}  // namespace

int main(int argc, char** argv) {
  ensureDisplay(argc, argv, "1280x800x24");
  const PrivateHome home;
  std::map<std::string, double> figures;
  for (const char* page : {"/", "/?pixi", "/creatures.html", "/world.html"}) {
    const auto run = runProcess({LKS_SCENE_BENCH_HOST, "--start-path", page, "--quit-after", std::to_string(kPageLimitMs)},
                                home.environment(), kPageLimitMs + 30000);
    std::istringstream lines(run.out);
    for (std::string line; std::getline(lines, line);) {
      if (!line.starts_with("scene_page_") && !line.starts_with("clip_page_") && !line.starts_with("world_page_")) {
        continue;
      }
      std::printf("%s\n", line.c_str());
      const auto colon = line.find(": ");
      if (colon != std::string::npos) figures[line.substr(0, colon)] = std::stod(line.substr(colon + 2));
    }
  }
  const std::string ours = "scene_page_ours_sprites_in_";
  for (const auto& [name, value] : figures) {
    if (!name.starts_with(ours)) continue;
    const std::string budget = name.substr(ours.size());
    const auto peer = figures.find("scene_page_pixi_sprites_in_" + budget);
    if (peer != figures.end() && peer->second > 0) {
      std::printf("scene_page_sprites_ratio_ours_to_pixi_in_%s: %.2f x\n", budget.c_str(), value / peer->second);
    }
  }
  std::fflush(stdout);
  return 0;
}
