/*
 * Reads worn items and their statistics from byte messages, and builds their icons in two forms: a
 * page element and a scene sprite. Both stack background, picture and frame. When the picture
 * fails to load, the page icon shows the slot's appearance in a small scene, or else a coloured
 * square whose hue comes from the code. The scene icon draws the primary appearance in the
 * picture's place. Appearance sprites are refitted each time one of their pieces finishes loading.
 */
#include "game/gameplay/equipement/EquipementTRK.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "game/_lksTrek/LKSTrek.hpp"
#include "game/outils/HasardTRK.hpp"
#include "platform/scene/sprite.hpp"
#include "platform/scene/texture_cache.hpp"
#include "shared/interface/rovudaz/MoteurScene.hpp"
#include "shared/interface/rovudaz/elements/I_Image.hpp"
#include "shared/interface/rovudaz/elements/I_ImagePixi.hpp"
#include "shared/outils/affichage/animation/ClipAnim.hpp"
#include "shared/outils/reseau/ChaineOctet.hpp"

namespace lks {
namespace {

// A code of 0 means no appearance and nothing more is read. Otherwise a u8 piece count follows,
// then per piece a string name, a u16 library and two i16 anchors.
std::optional<EquipementTRK::Apparence> lireApparence(ChaineOctet& message) {
  const std::uint16_t code = message.l16();
  if (code == 0) return std::nullopt;
  EquipementTRK::Apparence apparence{code, {}};
  const std::uint8_t nombre = message.l8();
  for (std::uint8_t n = 0; n < nombre; ++n) {
    EquipementTRK::Morceau morceau;
    morceau.nom = message.lChaine();
    morceau.bibliotheque = message.l16();
    morceau.ancreX = message.l16s();
    morceau.ancreY = message.l16s();
    apparence.morceaux.push_back(std::move(morceau));
  }
  return apparence;
}

// Absolute at the top left and of `TAILLE_IMAGE` size, so the layers lie exactly on top of each
// other.
I_Image& calque(I_Conteneur& icone, const std::string& chemin) {
  auto& image = icone.creer<I_Image>(LKSTrek::recupImageDistance(chemin));
  image.defCSS({{"position", "absolute"}, {"left", "0"}, {"top", "0"}});
  image.defLargeur(EquipementTRK::TAILLE_IMAGE).defHauteur(EquipementTRK::TAILLE_IMAGE);
  return image;
}

// One sprite whose children are the appearance's pieces, each pivoted at its anchor.
std::unique_ptr<scene::Sprite> spriteApparence(const EquipementTRK::Apparence& apparence) {
  auto sprite = std::make_unique<scene::Sprite>();
  for (const auto& morceau : apparence.morceaux) {
    auto& piece = sprite->addChild(std::make_unique<scene::Sprite>(scene::TextureCache::shared().fromUrl(
        ClipAnim::BIBLIOTHEQUE_MORCEAUX + std::to_string(morceau.bibliotheque) + "/" + morceau.nom + ".png")));
    piece.pivot.set(morceau.ancreX, morceau.ancreY);
  }
  return sprite;
}

// Fits the appearance into a square of that side, and again as each of its pictures arrives.
void ajusterApparence(scene::Sprite& apparence, float cote) {
  // The lifetime handle is checked before the captured reference is used, so a load that finishes
  // after the sprite is gone does nothing.
  const auto ajuster = [&apparence, vie = apparence.lifetime(), cote] {
    if (vie.expired()) return;
    EquipementTRK::redimensionnerClip(apparence, cote, cote, EquipementTRK::MARGE_APPARENCE);
  };
  // Fits once at once with the textures already there.
  ajuster();
  for (const auto& enfant : apparence.children()) {
    const auto* piece = dynamic_cast<const scene::Sprite*>(enfant.get());
    // Only textures still loading get hooks. A failure refits too, since the failed piece changes
    // the bounds.
    if (piece == nullptr || !piece->texture()) continue;
    scene::BaseTexture& base = piece->texture()->base();
    if (base.state() != scene::BaseTexture::State::Loading) continue;
    base.loaded.connect(ajuster);
    base.failed.connect([ajuster](const std::string&) { ajuster(); });
  }
}

// The appearance in a small scene on a dim background.
void dessinerApparence(I_Conteneur& icone, const EquipementTRK::Apparence& morceaux, int taille) {
  // A square scene view of the given size on a half-transparent dark background.
  auto& vue = icone.creer<I_ImagePixi>(taille, taille);
  vue.defCSS({{"background", "#00000050"}, {"padding", "0"}});
  ajusterApparence(vue.scene->addChild(spriteApparence(morceaux)), static_cast<float>(taille));
  icone.ajouterElement(vue);
}

std::unique_ptr<scene::Sprite> calquePixi(const std::string& chemin) {
  return std::make_unique<scene::Sprite>(LKSTrek::recupTextureDistante(chemin));
}

}  // namespace

// Both appearances are read, even when one is absent, and the weapon kind byte exists only for
// weapons.
EquipementTRK EquipementTRK::deserialiser(ChaineOctet& message) {
  EquipementTRK equipement(message.l16());
  equipement.apparence = lireApparence(message);
  equipement.apparenceSecondaire = lireApparence(message);
  equipement.estUneArme = message.lBool();
  if (equipement.estUneArme) equipement.typeArme = message.l8();
  return equipement;
}

EquipementTRK::Stats EquipementTRK::deserialiserStats(ChaineOctet& message) {
  Stats stats;
  const std::uint8_t nombre = message.l8();
  for (std::uint8_t n = 0; n < nombre; ++n) {
    const std::uint16_t code = message.l16();
    std::vector<std::int32_t> valeurs;
    const std::uint8_t nombreValeurs = message.l8();
    for (std::uint8_t v = 0; v < nombreValeurs; ++v) valeurs.push_back(message.l32s());
    // A code repeated in the message keeps its last list of values.
    stats[code] = std::move(valeurs);
  }
  return stats;
}

// The hue is c² · 29/7 · 360, modulo 360. For example, code 1 gives about 1491.43, hence 51.43°;
// code 7 gives 203 · 360, hence 0°.
double EquipementTRK::teinteSecours(std::uint16_t code) {
  const double c = code;
  return std::fmod(360.0 * (c * c * 29.0 / 7.0), 360.0);
}

void EquipementTRK::redimensionnerClip(scene::Container& clip, float largeur, float hauteur, float marge) {
  const float boiteLargeur = largeur - marge;
  const float boiteHauteur = hauteur - marge;
  const scene::Rectangle bornes = clip.getLocalBounds();
  float echelle = 1;
  // Bounds already inside the box keep scale 1. For example, a 60 box with margin 5 leaves 55, so
  // bounds of 110 × 55 get min(0.5, 1) = 0.5.
  if (bornes.width > boiteLargeur || bornes.height > boiteHauteur) {
    echelle = std::min(boiteLargeur / bornes.width, boiteHauteur / bornes.height);
  }
  clip.scale.set(echelle, echelle);
  // A local point p lands at position + (p − pivot) · scale. Taking away (bounds − pivot) · scale
  // therefore puts the bounds' corner, not the origin, at the centred spot. In the example above,
  // y is 2.5 + (55 − 27.5)/2 = 16.25 before that correction.
  clip.position.set(marge / 2 + (boiteLargeur - bornes.width * echelle) / 2 - (bornes.x - clip.pivot.x) * echelle,
                    marge / 2 + (boiteHauteur - bornes.height * echelle) / 2 - (bornes.y - clip.pivot.y) * echelle);
}

const EquipementTRK::Apparence* EquipementTRK::apparencePour(SlotEquipementTRK slot) const {
  // Every slot other than the left hand uses the primary appearance.
  const auto& choisie = slot == SlotEquipementTRK::MAIN_GAUCHE ? apparenceSecondaire : apparence;
  return choisie ? &*choisie : nullptr;
}

std::unique_ptr<I_Conteneur> EquipementTRK::recupSpriteHTML(SlotEquipementTRK slot, int taille) const {
  auto icone = std::make_unique<I_Conteneur>();
  icone->defLargeur(taille).defHauteur(taille);
  icone->defCSS({{"box-sizing", "border-box"}, {"position", "relative"}, {"flex-shrink", "0"}});
  icone->justifierEnfants("center").alignementEnfants("center");
  // The picture shows between background and frame once it has arrived. Without one, the appearance
  // shows the item; without that either, a square whose hue tells the items apart.
  auto& fond = calque(*icone, "interface/icones/fond1.png");
  auto& image = calque(*icone, "interface/icones/" + std::to_string(code) + ".png");
  auto& cadre = calque(*icone, "interface/icones/cadre1.png");
  // Hidden until loaded, so that a broken or partial picture never covers the background.
  image.defCSS("visibility", "hidden");
  icone->ajouterElement(fond, image, cadre);
  I_Conteneur* conteneur = icone.get();
  image.finChargement([picture = &image] { picture->defCSS("visibility", ""); });
  const Apparence* choisie = apparencePour(slot);
  // The appearance is copied into the handler, so it does not depend on this item outliving the
  // icon.
  image.erreurChargement([conteneur, taille, teinte = teinteSecours(code),
                          apparenceSlot = choisie != nullptr ? std::optional<Apparence>(*choisie) : std::nullopt] {
    // Clears the background, picture and frame before the replacement is drawn.
    conteneur->elementHTML.removeChildren();
    // Without the client's scene views (a client that cannot draw) the square stands in for it.
    if (apparenceSlot && MoteurScene::instance().vues) {
      dessinerApparence(*conteneur, *apparenceSlot, taille);
      return;
    }
    // Saturation in [70, 100) and lightness in [60, 75) are drawn anew for each icon, so only the
    // hue is stable for a code.
    const double saturation = 70 + 30 * hasardTRK();
    const double luminosite = 60 + 15 * hasardTRK();
    conteneur->defCSS("background", "hsl(" + std::to_string(teinte) + ", " + std::to_string(saturation) + "%, " +
                                        std::to_string(luminosite) + "%)");
  });
  return icone;
}

std::unique_ptr<scene::Sprite> EquipementTRK::recupIconePixi() const {
  auto icone = std::make_unique<scene::Sprite>();
  icone->addChild(calquePixi("interface/icones/fond1.png"));
  scene::Sprite& image = icone->addChild(calquePixi("interface/icones/" + std::to_string(code) + ".png"));
  icone->addChild(calquePixi("interface/icones/cadre1.png"));
  // Without a primary appearance, a failed picture just leaves background and frame.
  if (!apparence) return icone;
  // Without a picture, the appearance is drawn in its place, between background and frame.
  const auto dessiner = [&image, vie = image.lifetime(), morceaux = *apparence] {
    if (vie.expired()) return;
    ajusterApparence(image.addChild(spriteApparence(morceaux)), static_cast<float>(TAILLE_IMAGE));
  };
  scene::BaseTexture& base = image.texture()->base();
  // Already failed: draw now. Still loading: draw on failure. Loaded: nothing is added.
  if (base.state() == scene::BaseTexture::State::Failed) {
    dessiner();
  } else if (base.state() == scene::BaseTexture::State::Loading) {
    base.failed.connect([dessiner](const std::string&) { dessiner(); });
  }
  return icone;
}

}  // namespace lks
