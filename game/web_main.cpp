// Entry point of the WebAssembly client. The page creates the module and then calls `lancement`
// with the parsed client configuration.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>

namespace {

// Stand-in until the application object arrives: shows that the module runs in the page.
void lancement(emscripten::val configuration) {
  auto document = emscripten::val::global("document");
  auto status = document.call<emscripten::val>("getElementById", std::string("client-status"));
  if (!status.isNull()) {
    status.set("textContent", std::string("client ") + configuration["version"].as<std::string>());
  }
}

}  // namespace

EMSCRIPTEN_BINDINGS(client) { emscripten::function("lancement", &lancement); }

int main() { return 0; }
