// Runs the linked benchmarks and prints each figure as "name: value unit".
#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

class LineReporter : public benchmark::BenchmarkReporter {
 public:
  // No header is printed for the machine context, so the output holds only figure lines; returning
  // true lets the runs go on.
  bool ReportContext(const Context&) override { return true; }
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const auto& run : runs) {
      // Runs stopped with an error, such as a benchmark that finds no OpenGL context, print
      // nothing.
      if (run.error_occurred) continue;
      std::printf("%s: %.1f %s\n", run.benchmark_name().c_str(), run.GetAdjustedRealTime(),
                  benchmark::GetTimeUnitString(run.time_unit));
      // Counters print as "benchmark/counter: value", without a unit.
      for (const auto& [name, counter] : run.counters) {
        std::printf("%s/%s: %.1f\n", run.benchmark_name().c_str(), name.c_str(), counter.value);
      }
    }
  }
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  LineReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
