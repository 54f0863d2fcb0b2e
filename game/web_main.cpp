// Entry point of the WebAssembly client. The page creates the module and then calls `lancement`
// with the parsed client configuration.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>

#include "game/_lksTrek/LKSTrek.hpp"
#include "platform/system/guard.hpp"

namespace {

void lancement(emscripten::val configuration) {
  lks::platform::guarded("lancement", [&] {
    const auto texte = emscripten::val::global("JSON").call<std::string>("stringify", configuration);
    lks::LKSTrek::lancementPage(nlohmann::json::parse(texte));
  });
}

}  // namespace

EMSCRIPTEN_BINDINGS(client) { emscripten::function("lancement", &lancement); }

int main() { return 0; }
