/*
 * Runs a mobile's loop effects that the client draws itself. lancementEffet fills an InfoFXBoucle
 * with the per-frame work and the end action for its code. For camouflage, a shader is put on the
 * creature clip, and the end action clears the shader and destroys it. The ingredient finder runs
 * only on the local player and scans the shared list of ingredients every frame. It picks the
 * nearest still one within range and moves the marker to it from the previous pick.
 * afficherMarqueur builds an ingredient's marker and ground circle the first time they are needed,
 * and after that only shows or hides them.
 */
#include "game/_monde/_mobile/EffetMobileTRK.hpp"

#include <algorithm>
#include <memory>
#include <random>
#include <string>

#include "game/_lksTrek/ConfigTRK.hpp"
#include "game/_lksTrek/LKSTrek.hpp"
#include "game/_monde/AplatMobileTRK.hpp"
#include "game/_monde/_mobile/InfoFXBoucle.hpp"
#include "game/_monde/_mobile/MobileTRK.hpp"
#include "game/graphismes/ShaderCamouflage.hpp"
#include "platform/scene/sprite.hpp"
#include "platform/scene/texture_cache.hpp"
#include "platform/system/clock.hpp"
#include "shared/outils/affichage/MoteurShader.hpp"
#include "shared/outils/affichage/animation/ClipAnim.hpp"

namespace lks {
namespace {

std::shared_ptr<scene::Texture> textureEffet(const std::string& nom) {
  return scene::TextureCache::shared().fromUrl(ConfigTRK::RESSOURCE + "effets/" + nom + ".png");
}

// One generator shared by every shader given this function, seeded once from random_device; draws
// fall in [0, 1).
double tirage() {
  static std::mt19937 hasard{std::random_device{}()};
  return std::uniform_real_distribution<double>(0, 1)(hasard);
}

}  // namespace

void EffetMobileTRK::retirerIngredient(const MobileTRK& mobile) {
  // Removes every entry that points to this mobile.
  std::erase(listeIngredient, &mobile);
}

void EffetMobileTRK::lancementEffet(InfoFXBoucle& info) {
  if (info.code == CAMOUFLAGE) {
    ClipAnim* creature = mobile_.creature();
    // With no creature clip or no shader engine, the effect gets neither an update nor an end
    // action.
    if (!creature || !MoteurShader::instance) return;
    ShaderCamouflage::Textures textures{textureEffet("masque-camouflage"), textureEffet("particule-camouflage")};
    textures.masque->base().setWrapMode(scene::WrapMode::Repeat);
    const std::string* programme = LKSTrek::recupRessource("camouflage.frag");
    auto shader = std::make_shared<ShaderCamouflage>(programme ? std::optional<std::string>(*programme) : std::nullopt,
                                                     textures, mobile_, *creature, 0xFFFFFF, platform::nowMs(),
                                                     &tirage);
    MoteurShader::instance->appliquerShader(*creature, shader);
    // The end action holds its own reference to the shader, which keeps it alive until the effect
    // ends.
    info.fin = [shader] {
      shader->viderParticules();
      shader->destruction();
    };
    return;
  }
  if (info.code == CHERCHEUR_INGREDIENT && mobile_.estJoueurPrincipal) {
    // The lambda captures this, so the effect has to end before this helper goes. Another mobile's
    // finder effect gets no actions.
    info.boucle = [this](double, double delta) { chercherIngredient(delta); };
    info.fin = [] {};
  }
}

void EffetMobileTRK::chercherIngredient(double delta) {
  // Destroyed ingredients are dropped first, so the loop below never reads them.
  std::erase_if(listeIngredient, [](const MobileTRK* m) { return m->estDetruit; });
  MobileTRK* plusProche = nullptr;
  // Only an ingredient closer than the limit can win: one at dx 120, dy 160 is 14400 + 25600 =
  // 40000 and is not picked.
  double meilleure = DISTANCE_CARRE_INGREDIENT;
  for (MobileTRK* ingredient : listeIngredient) {
    if (ingredient->enCoursDeDeplacement || ingredient->projectionEnCours) continue;
    const double dx = ingredient->positionServeur.x - mobile_.positionServeur.x;
    const double dy = ingredient->positionServeur.y - mobile_.positionServeur.y;
    const double distance = dx * dx + dy * dy;
    if (distance < meilleure) {
      meilleure = distance;
      plusProche = ingredient;
    }
  }
  // The old marker is hidden only when the pick changes.
  if (plusProche != ingredientMarque) {
    // One that left the list is gone with its marker.
    if (std::find(listeIngredient.begin(), listeIngredient.end(), ingredientMarque) != listeIngredient.end()) {
      ingredientMarque->effetGraphique.afficherMarqueur(false);
    }
    ingredientMarque = plusProche;
  }
  if (!plusProche) return;
  EffetMobileTRK& cible = plusProche->effetGraphique;
  cible.afficherMarqueur(true);
  // A delta of 16 adds 0.16 to the circle's rotation.
  cible.marqueurSol->euler.z += static_cast<float>(delta / 100);
}

void EffetMobileTRK::afficherMarqueur(bool oui) {
  // Built once per ingredient: the marker is a child of the ingredient, and the ground circle is
  // handed over through ajouterAplatMobile.
  if (oui && !marqueur) {
    const std::string type = std::to_string(mobile_.typeMobile);
    auto sprite = std::make_unique<scene::Sprite>(LKSTrek::recupTextureDistante("cuisto/i/" + type + ".png"));
    sprite->anchor.set(0.5F, 1);
    sprite->position.y = -40;
    marqueur = &mobile_.addChild(std::move(sprite));
    auto sol = std::make_unique<AplatMobileTRK>();
    sol->setTexture(LKSTrek::recupTextureDistante("cuisto/i/z" + type + ".png"));
    sol->anchor.set(0.5F, 0.5F);
    marqueurSol = sol.get();
    mobile_.ajouterAplatMobile(std::move(sol));
  }
  if (!marqueur) return;
  marqueur->visible = oui;
  marqueurSol->visible = oui;
}

}  // namespace lks
