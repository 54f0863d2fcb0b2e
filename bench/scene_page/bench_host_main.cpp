// The host that runs the page benchmark: its packaged page draws moving sprites with our renderer,
// or at "/?pixi" the same scene with the peer renderer, or at "/creatures.html" times running
// creatures, or at "/world.html" times world frames and world messages, and hands its figures to the
// `bench_report` command, which prints them and ends the run.
#include <gtk/gtk.h>

#include <cstdio>

#include "host/core/resource_table.hpp"
#include "host/shell/startup.hpp"

int main(int argc, char** argv) {
  return lks::host::run(argc, argv, lks::host::packagedResources(), [](lks::host::CommandRegistry& commands) {
    commands.add("bench_report", [](const lks::host::CommandArgs& args) -> nlohmann::json {
      const auto lines = args.text("lines");
      const auto error = args.text("error");
      if (!lines.empty()) std::printf("%s\n", lines.c_str());
      if (!error.empty()) std::fprintf(stderr, "%s\n", error.c_str());
      std::fflush(stdout);
      gtk_main_quit();
      return nullptr;
    });
  });
}
