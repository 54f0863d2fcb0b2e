// A host with the test pages as its packaged table and three extra commands: `report` prints a result
// line for the test that started it (and ends the run when told), `echo` decodes typed arguments, and
// `fail` always fails.
#include <gtk/gtk.h>

#include <cstdio>

#include "host/core/resource_table.hpp"
#include "host/shell/startup.hpp"

using lks::host::CommandArgs;
using lks::host::CommandError;

int main(int argc, char** argv) {
  return lks::host::run(argc, argv, lks::host::packagedResources(), [](lks::host::CommandRegistry& commands) {
    commands.add("report", [](const CommandArgs& args) -> nlohmann::json {
      const auto name = args.text("name");
      const auto value = args.text("value");
      const bool done = args.boolean("done");
      std::printf("REPORT %s %s\n", name.c_str(), value.c_str());
      std::fflush(stdout);
      if (done) gtk_main_quit();
      return nullptr;
    });
    commands.add("echo", [](const CommandArgs& args) -> nlohmann::json {
      const auto text = args.text("text");
      const auto count = args.int32("count");
      return {{"text", text}, {"count", count}};
    });
    commands.add("fail", [](const CommandArgs&) -> nlohmann::json { throw CommandError("it failed"); });
  });
}
