/*
 * Builds the reward burst from a message. A transparent rectangle behind the strip takes the flame
 * shader when the shader engine and its source exist. The centred strip holds one falling holder
 * per reward, and a full-screen transparent rectangle is added above both. Holders start 250 ms
 * apart and each first impact shakes the world. The last arrival makes the strip clickable, and a
 * click closes the burst.
 */
#include "game/interfaces/recompenses/InterfaceRecompense.hpp"

#include <algorithm>
#include <numbers>
#include <string>
#include <utility>

#include "game/_lksTrek/LKSTrek.hpp"
#include "game/_lksTrek/ProtoTRK.hpp"
#include "game/_monde/MondeTRK.hpp"
#include "game/graphismes/ShaderFlammes.hpp"
#include "game/interfaces/recompenses/ConteneurAnime.hpp"
#include "game/interfaces/recompenses/RecompenseTRK.hpp"
#include "platform/scene/graphics.hpp"
#include "shared/outils/affichage/MoteurShader.hpp"
#include "shared/outils/reseau/ProtoMZelk.hpp"

namespace lks {
namespace {

constexpr double kLargeurEffet = 500, kHauteurEffet = 400;
constexpr double kFinChute = 100;

// The world's shake at a reward's first impact, when there is a world.
void secouerMonde() {
  if (MondeTRK::instance) MondeTRK::instance->tremblement(5, 100, 20, std::numbers::pi / 4);
}

}  // namespace

void InterfaceRecompense::initialisationPaquets(ProtoMZelk& protocole) {
  protocole.ajouterPaquet(ProtoTRK::C_AFFICHER_RECOMPENSE, &InterfaceRecompense::afficher);
}

InterfaceRecompense::~InterfaceRecompense() = default;

void InterfaceRecompense::afficher(MsgZelk& message) {
  // The count is one byte, so at most 255 rewards are read. All of them are read before the empty
  // check.
  const std::uint8_t nombre = message.l8();
  std::vector<RecompenseTRK> recompenses;
  for (int n = 0; n < nombre; ++n) recompenses.push_back(RecompenseTRK::deserialiser(message));
  if (recompenses.empty()) return;
  // A new message replaces the burst shown before.
  instance_.reset(new InterfaceRecompense());
  instance_->construire(std::move(recompenses));
}

void InterfaceRecompense::construire(std::vector<RecompenseTRK> recompenses) {
  const double nombre = static_cast<double>(recompenses.size());
  const double largeurDisponible = LKSTrek::LARGEUR - 200;
  // Each reward gets a column at most UNITE_MAX wide, and nombre is never zero here. For an
  // available width of 1720 and 4 rewards, (1720 - 500) / 4 = 305 is capped to 200, giving a strip
  // of 500 + 800 = 1300.
  unite_ = std::min(UNITE_MAX, (largeurDisponible - 2 * MARGE_COTE) / nombre);
  const double largeurBande = 2 * MARGE_COTE + unite_ * nombre;
  auto& racine = superposition_.racine();

  auto zone = std::make_unique<scene::Graphics>();
  const double largeurZone = largeurBande + kLargeurEffet;
  zone->beginFill(0x000000, 0).drawRect(0, 0, static_cast<float>(largeurZone), kHauteurEffet).endFill();
  zone->position = {static_cast<float>(LKSTrek::DEMI_LARGEUR - largeurZone / 2),
                    static_cast<float>(LKSTrek::DEMI_HAUTEUR - kHauteurEffet / 2)};
  zoneEffet_ = &racine.addChild(std::move(zone));
  if (MoteurShader::instance) {
    if (const std::string* flammes = LKSTrek::recupRessource("flammes.frag")) {
      MoteurShader::instance->appliquerShader(*zoneEffet_, std::make_shared<ShaderFlammes>(*flammes));
    }
  }

  auto bande = std::make_unique<scene::Container>();
  bande->position = {static_cast<float>(LKSTrek::DEMI_LARGEUR - largeurBande / 2),
                     static_cast<float>(LKSTrek::DEMI_HAUTEUR - HAUTEUR_RECOMPENSES / 2)};
  bande_ = &racine.addChild(std::move(bande));
  auto ecran = std::make_unique<scene::Graphics>();
  ecran->beginFill(0x000000, 0).drawRect(0, 0, static_cast<float>(LKSTrek::LARGEUR), static_cast<float>(LKSTrek::HAUTEUR)).endFill();
  racine.addChild(std::move(ecran));

  const std::size_t derniere = recompenses.size() - 1;
  for (std::size_t i = 0; i < recompenses.size(); ++i) {
    // The strip's top is 100 above the screen's centre, so in screen terms a holder starts 200
    // above the top edge and lands at the vertical centre.
    auto conteneur = std::make_unique<ConteneurAnime>(-LKSTrek::DEMI_HAUTEUR - 100.0, kFinChute);
    // Holders sit at column centres: at full width, the second is at 250 + 200 * 1.5 = 550.
    conteneur->position.x = static_cast<float>(MARGE_COTE + unite_ * (static_cast<double>(i) + 0.5));
    conteneur->addChild(recompenses[i].recupSprite());
    auto& ajoute = bande_->addChild(std::move(conteneur));
    conteneurs_.push_back(&ajoute);
    std::function<void()> arrivee;
    if (i == derniere) {
      arrivee = [this] {
        // A click anywhere then takes the burst away, on a later turn: the click runs inside it.
        bande_->interactive = true;
        // The hit area is in strip coordinates, so subtracting the strip's position makes it cover
        // the whole screen.
        bande_->hitArea = scene::Rectangle{-bande_->position.x, -bande_->position.y, static_cast<float>(LKSTrek::LARGEUR),
                                           static_cast<float>(LKSTrek::HAUTEUR)};
        bande_->click.connect([](const scene::PointerEvent&) { platform::setTimeout(0, [] { fermer(); }); });
      };
    }
    ajoute.demarrer(ECART_DEPARTS_MS * static_cast<double>(i), secouerMonde, std::move(arrivee));
  }
  superposition_.ajouter(false);
}

}  // namespace lks
