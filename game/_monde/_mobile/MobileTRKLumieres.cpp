// What a mobile shows around its creature beyond its effects: the light it casts, its aura, the glow
// of its weapon's colour and the reward it holds up.
#include <optional>

#include "game/_lksTrek/LKSTrek.hpp"
#include "game/_monde/MondeTRK.hpp"
#include "game/_monde/_mobile/MobileTRK.hpp"
#include "platform/scene/sprite.hpp"
#include "platform/system/clock.hpp"
#include "shared/outils/affichage/animation/ClipAnim.hpp"

namespace lks {
namespace {

// Effect code looked up through LKSTrek::recupFX for the glow of the weapon's colour.
constexpr int kFXCouleurArme = 56;
constexpr float kPositionFXArmeX = 20, kPositionFXArmeY = 17;
constexpr const char* kEmplacementArme = "arme1";
constexpr const char* kEmplacementObjet = "objet";
constexpr int kPrioriteRecompense = 1;

}  // namespace

void MobileTRK::ajouterLumiere(std::uint32_t couleur, std::uint16_t rayon, double alpha, std::uint8_t effet,
                               std::uint8_t forme, double ratio) {
  // A non-zero lumiere in infoCommune makes every call do nothing.
  if (infoCommune.lumiere != 0) return;
  lumieres.ajouterLumiere(couleur, rayon, alpha, effet, forme, ratio);
  // The light is recorded even when hidden or when no world is set; it is attached and placed only
  // when both are present.
  if (!estVisible || !mondeEnCours) return;
  lumieres.attacher(*mondeEnCours);
  placerLumieres();
}

void MobileTRK::placerLumieres() {
  // The display position is passed only while the mobile is renderable; otherwise the lights get
  // only the virtual position.
  lumieres.placer(positionVirtuelle, renderable ? std::optional<scene::Point>(position) : std::nullopt);
}

void MobileTRK::afficherAura(std::uint8_t type, std::uint16_t rayon, std::uint32_t couleur) {
  if (!mondeEnCours) return;
  lumieres.afficherAura(*mondeEnCours, type, rayon, couleur, positionVirtuelle, platform::nowMs());
}

void MobileTRK::majCouleurArme(std::uint32_t couleur) {
  // Colour 0 takes the glow off the creature and keeps it in cacheFXArme, while fxArme still
  // points at it for the next colour.
  if (couleur == 0) {
    if (FXArmeEquipe && creature_) cacheFXArme = creature_->supprimerObjet(*fxArme);
    FXArmeEquipe = false;
    return;
  }
  // The glow clip is built once, on the first non-zero colour, and then reused.
  if (!fxArme) {
    auto clip = LKSTrek::recupFX(kFXCouleurArme);
    clip->position.set(kPositionFXArmeX, kPositionFXArmeY);
    fxArme = clip.get();
    cacheFXArme = std::move(clip);
  }
  fxArme->teinter(couleur);
  // The tint is applied even when the glow cannot be equipped yet; it is equipped only once, and
  // only when a creature exists.
  if (FXArmeEquipe || !creature_) return;
  creature_->equiperObjet(kEmplacementArme, std::move(cacheFXArme));
  FXArmeEquipe = true;
}

void MobileTRK::animationRecompense(const std::string& lien) {
  if (!creature_) return;
  // Plays the start animation and then queues the held pose at the same priority.
  creature_->jouerAnimation("recompensestart", kPrioriteRecompense, true);
  creature_->animationSuivante("recompense", kPrioriteRecompense);
  auto image = std::make_unique<scene::Sprite>(LKSTrek::recupTextureDistante(lien));
  image->anchor.set(0.5F, 0.5F);
  // The object slot is emptied first, so only one reward picture is shown.
  creature_->viderEmplacementObjet(kEmplacementObjet);
  creature_->equiperObjet(kEmplacementObjet, std::move(image));
  jouerSon("swoosh");
}

}  // namespace lks
