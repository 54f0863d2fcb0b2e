// Entry point of the WebAssembly client. The page creates the module and then calls `lancement`
// with the parsed client configuration.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <algorithm>
#include <string>

#include "game/_lksTrek/LKSTrek.hpp"
#include "game/_monde/MondeTRK.hpp"
#include "game/_monde/_mobile/BulleChatTRK.hpp"
#include "game/_monde/_mobile/MobileTRK.hpp"
#include "game/interfaces/BarreXPTRK.hpp"
#include "game/interfaces/panneaux/InterfaceEmoteTRK.hpp"
#include "game/interfaces/recompenses/InterfaceRecompense.hpp"
#include "shared/outils/son/Son.hpp"
#include "platform/system/guard.hpp"

namespace {

void lancement(emscripten::val configuration) {
  lks::platform::guarded("lancement", [&] {
    const auto texte = emscripten::val::global("JSON").call<std::string>("stringify", configuration);
    lks::LKSTrek::lancementPage(nlohmann::json::parse(texte));
  });
}

lks::MondeTRK* monde() {
  auto* client = lks::LKSTrek::instance;
  return client ? client->mondeEnCours() : nullptr;
}

// A point of a scene node in the page's pixels, where a pointer event would hit it.
emscripten::val pointPage(const lks::scene::Container& noeud, lks::scene::Point local) {
  const auto global = noeud.toGlobal(local);
  auto point = emscripten::val::object();
  point.set("x", global.x * lks::LKSTrek::RATIO_LARGEUR);
  point.set("y", global.y * lks::LKSTrek::RATIO_HAUTEUR);
  return point;
}

// Where the world has a mobile: its simulated (server) and drawn positions, whether it walks, where it
// stands on the page and its chat bubble (its text and where it shows on the page, null without one);
// null when there is no such mobile. Read by the page's test drivers, which cannot see into the scene.
emscripten::val mobile(int identifiant) {
  auto* enCours = monde();
  const auto* trouve = enCours ? enCours->recupMobile(identifiant) : nullptr;
  if (!trouve) return emscripten::val::null();
  auto etat = pointPage(*trouve, {0, 0});
  etat.set("serveurX", trouve->positionServeur.x);
  etat.set("serveurY", trouve->positionServeur.y);
  etat.set("afficheX", trouve->positionVirtuelle.x);
  etat.set("afficheY", trouve->positionVirtuelle.y);
  etat.set("enMarche", trouve->enCoursDeDeplacement);
  auto bulle = emscripten::val::null();
  if (const auto* affichee = trouve->bulleChat()) {
    bulle = pointPage(affichee->fond(), {0, 0});
    bulle.set("texte", affichee->texte().text());
  }
  etat.set("bulle", bulle);
  return etat;
}

// The world's sound and effects: the music track and whether the audio player plays it (null before
// the first one), whether it is the combat music, and how many effects stand in the world on their
// own carriers; null outside the world.
emscripten::val sons() {
  const auto* enCours = monde();
  if (!enCours) return emscripten::val::null();
  auto etat = emscripten::val::object();
  auto musique = emscripten::val::null();
  if (const auto& piste = enCours->musiqueEnCours) {
    musique = emscripten::val::object();
    musique.set("piste", piste->nom());
    musique.set("joue", piste->lectureEnCours());
  }
  etat.set("musique", musique);
  etat.set("combat", enCours->musiqueCombatEnCours);
  const auto& mobiles = enCours->listeMobileDynamique();
  etat.set("effets", static_cast<int>(std::count_if(mobiles.begin(), mobiles.end(), [](const lks::MobileTRK* m) {
             return m->identifiantMobile < 0;
           })));
  return etat;
}

// The interface drawn in the scene rather than in the document: the emote wheel's emotes (their
// centres and opacities), the reward burst (how many rewards, and whether a click takes it away) and
// the experience bar (its centre); each null when not shown. Read by the page's test drivers.
emscripten::val superpositions() {
  using namespace lks;
  auto etat = emscripten::val::object();
  auto emotes = emscripten::val::null();
  if (InterfaceEmoteTRK::estAffiche()) {
    emotes = emscripten::val::array();
    for (int numero = 1; numero <= InterfaceEmoteTRK::NOMBRE_EMOTES; ++numero) {
      const auto& sprite = InterfaceEmoteTRK::instance()->emote(numero);
      auto emote = pointPage(sprite, {0, 0});
      emote.set("alpha", sprite.alpha);
      emotes.call<void>("push", emote);
    }
  }
  etat.set("emotes", emotes);
  auto recompenses = emscripten::val::null();
  if (auto* burst = InterfaceRecompense::instance()) {
    recompenses = emscripten::val::object();
    recompenses.set("nombre", static_cast<int>(burst->conteneurs().size()));
    recompenses.set("cliquable", burst->estCliquable());
  }
  etat.set("recompenses", recompenses);
  auto barre = emscripten::val::null();
  auto* xp = BarreXPTRK::instance();
  if (xp && xp->estAffichee() && !xp->estEnFermeture() && xp->racine().hitArea) {
    const auto& zone = *xp->racine().hitArea;
    barre = pointPage(xp->racine(), {zone.x + zone.width / 2, zone.y + zone.height / 2});
  }
  etat.set("barreXP", barre);
  return etat;
}

}  // namespace

EMSCRIPTEN_BINDINGS(client) {
  emscripten::function("lancement", &lancement);
  emscripten::function("mobile", &mobile);
  emscripten::function("superpositions", &superpositions);
  emscripten::function("sons", &sons);
}

int main() { return 0; }
