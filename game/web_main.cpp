// Entry point of the WebAssembly client. The page creates the module and then calls `lancement`
// with the parsed client configuration.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>

#include "game/_lksTrek/LKSTrek.hpp"
#include "game/_monde/MondeTRK.hpp"
#include "game/_monde/_mobile/MobileTRK.hpp"
#include "platform/system/guard.hpp"

namespace {

void lancement(emscripten::val configuration) {
  lks::platform::guarded("lancement", [&] {
    const auto texte = emscripten::val::global("JSON").call<std::string>("stringify", configuration);
    lks::LKSTrek::lancementPage(nlohmann::json::parse(texte));
  });
}

// Where the world has a mobile: its simulated (server) and drawn positions and whether it walks; null
// when there is no such mobile. Read by the page's test drivers, which cannot see into the scene.
emscripten::val mobile(int identifiant) {
  auto* client = lks::LKSTrek::instance;
  auto* monde = client ? client->mondeEnCours() : nullptr;
  const auto* trouve = monde ? monde->recupMobile(identifiant) : nullptr;
  if (!trouve) return emscripten::val::null();
  auto etat = emscripten::val::object();
  etat.set("serveurX", trouve->positionServeur.x);
  etat.set("serveurY", trouve->positionServeur.y);
  etat.set("afficheX", trouve->positionVirtuelle.x);
  etat.set("afficheY", trouve->positionVirtuelle.y);
  etat.set("enMarche", trouve->enCoursDeDeplacement);
  return etat;
}

}  // namespace

EMSCRIPTEN_BINDINGS(client) {
  emscripten::function("lancement", &lancement);
  emscripten::function("mobile", &mobile);
}

int main() { return 0; }
