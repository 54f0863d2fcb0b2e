// The page the creature test opens in a host of its own: the player's creature of the game's start-up
// data, read from the web host's data file as the client reads it, running in the middle of the canvas
// with its pictures fetched from the game's data folder. The page's title says how far it got: "course"
// once the creature runs, else what went wrong.
#include <emscripten/val.h>

#include <cstdint>
#include <exception>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "game/_lksTrek/DonneesDemarrageTRK.hpp"
#include "platform/scene/animation_frames.hpp"
#include "platform/scene/gl_context.hpp"
#include "platform/scene/renderer.hpp"
#include "platform/scene/ticker.hpp"
#include "platform/system/clock.hpp"
#include "platform/system/host_settings.hpp"
#include "platform/system/http.hpp"
#include "shared/outils/affichage/animation/ClipAnim.hpp"
#include "shared/outils/reseau/ChaineOctet.hpp"
#include "shared/outils/reseau/MsgZelk.hpp"

using namespace lks;
using namespace lks::scene;

namespace {

void etat(const std::string& texte) { emscripten::val::global("document").set("title", texte); }

struct Page {
  std::unique_ptr<GlContext> context = GlContext::create("#canvas");
  std::unique_ptr<Renderer> renderer;
  Container stage;
  Ticker ticker;
  std::unique_ptr<AnimationFrames> frames;
  ClipAnim* creature = nullptr;

  void build() {
    renderer = std::make_unique<Renderer>(*context, RendererOptions{.width = 320, .height = 240, .background = 0x2A3B4C});
    const auto& hote = platform::hostSettings();
    ClipAnim::defBibliotheque(hote.webHost + "lkstrk/", hote.version);
    ticker.add([this](double) {
      if (creature) creature->boucle(platform::nowMs());
      renderer->render(stage);
    }, Ticker::kHigh);
    frames = std::make_unique<AnimationFrames>(ticker);
    platform::httpGet(hote.webHost + "ressources/data.bin?v" + hote.version,
                      [this](const platform::HttpResponse& reponse) { recevoir(reponse); });
  }

  void recevoir(const platform::HttpResponse& reponse) {
    if (!reponse.ok()) return etat("data file: " + std::to_string(reponse.status) + " " + reponse.error);
    try {
      MsgZelk message(std::span(reinterpret_cast<const std::uint8_t*>(reponse.body.data()), reponse.body.size()));
      message.l16();
      const std::vector<std::uint8_t> section = message.lTableauOctetsCompresse();
      ChaineOctet donnees{std::span<const std::uint8_t>(section)};
      const DonneesDemarrageTRK lu = DonneesDemarrageTRK::lire(donnees);
      for (const auto& [identifiant, monstre] : lu.monstres) {
        if (monstre.code != "perso") continue;
        creature = &stage.addChild(monstre.clip->cloner());
        creature->position.set(160, 225);
        creature->scale.set(1.8f, 1.8f);
        creature->jouerAnimation("course");
        return etat("course");
      }
      etat("no player creature in the data file");
    } catch (const std::exception& erreur) {
      etat(std::string("data file: ") + erreur.what());
    }
  }
};

}  // namespace

int main() {
  static Page page;
  if (page.context) {
    page.build();
  } else {
    etat("no WebGL 2 context");
  }
}
