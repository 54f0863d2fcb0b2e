// The creature benchmark in the page: the same 1000 running creatures of 8 parts as natively, advanced
// and transformed frame after frame on a clock moved by a display frame each time; creatures.js reports
// the mean frame. The page's clock is coarse (about a millisecond), so the timed frames are measured
// together rather than one by one.
#include <emscripten/emscripten.h>

#include "bench/creature_course.hpp"
#include "platform/system/clock.hpp"

namespace {

constexpr int kCreatures = 1000;
constexpr int kWarmFrames = 30;
constexpr int kTimedFrames = 300;

}  // namespace

extern "C" {
EMSCRIPTEN_KEEPALIVE double lks_bench_creatures_frame_ms() {
  lks::bench::CreaturesEnCourse course(kCreatures);
  double maintenant = lks::platform::nowMs();
  for (int i = 0; i < kWarmFrames; ++i) course.image(maintenant += 1000.0 / 60);
  const double debut = emscripten_get_now();
  for (int i = 0; i < kTimedFrames; ++i) course.image(maintenant += 1000.0 / 60);
  return (emscripten_get_now() - debut) / kTimedFrames;
}
}
