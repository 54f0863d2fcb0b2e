/*
 * Reads one reward record from a byte stream and builds the scene node that draws it. deserialiser
 * reads a kind byte, then that kind's data, and fills code plus the pet clip or the item.
 * recupSprite then switches on the same kind to build a container centred on (0, 0). A pet's clip
 * is moved into the container, so for a pet only the first recupSprite call gets the clip; later
 * calls return an empty container.
 */
#include "game/interfaces/recompenses/RecompenseTRK.hpp"

#include <string>

#include "game/_lksTrek/LKSTrek.hpp"
#include "platform/scene/sprite.hpp"
#include "platform/scene/text.hpp"
#include "shared/outils/ErreurZelk.hpp"
#include "shared/outils/TradZelk.hpp"
#include "shared/outils/affichage/animation/ClipAnim.hpp"
#include "shared/outils/reseau/ChaineOctet.hpp"

namespace lks {
namespace {

constexpr float kLargeurTexteTitre = 250;
constexpr float kBasTitreMetier = -89, kHautNomMetier = 87;
// Half the item icon's size, used to shift the icon up and left by that much on each axis so that
// it is centred on (0, 0) like every other reward picture.
constexpr float kDemiIcone = EquipementTRK::TAILLE_IMAGE / 2.0f;

// Shared text look: 20px, centred, with a 3px black outline. Only the fill changes: 0xEBDDC3 for
// headings and titles, 0xFF9000 for a job's name.
scene::TextStyle styleRecompense(std::uint32_t couleur) {
  scene::TextStyle style;
  style.fontFamily = "Verdana,sans-serif";
  style.align = scene::TextAlign::Center;
  style.fill = couleur;
  style.fontSize = 20;
  style.stroke = 0x000000;
  style.strokeThickness = 3;
  return style;
}

std::unique_ptr<scene::Sprite> imageCentree(const std::string& chemin) {
  auto image = std::make_unique<scene::Sprite>(LKSTrek::recupTextureDistante(chemin));
  // The (0.5, 0.5) anchor puts the image's centre at the container's origin.
  image->anchor = {0.5f, 0.5f};
  return image;
}

}  // namespace

RecompenseTRK::RecompenseTRK() = default;
RecompenseTRK::~RecompenseTRK() = default;
RecompenseTRK::RecompenseTRK(RecompenseTRK&&) noexcept = default;
RecompenseTRK& RecompenseTRK::operator=(RecompenseTRK&&) noexcept = default;

// Layout by kind: item = kind byte then the item's own record; pet = u8 code then a clip record;
// title = u16 code; job and special = u8 code; currency = the kind byte alone. Example: bytes 05
// 07 give a job with code 7.
RecompenseTRK RecompenseTRK::deserialiser(ChaineOctet& donnees) {
  RecompenseTRK recompense;
  const std::uint8_t type = donnees.l8();
  switch (type) {
    case static_cast<std::uint8_t>(TypeRecompenseTRK::EQUIPEMENT):
      recompense.equipement = EquipementTRK::deserialiser(donnees);
      // Copied so that code holds the reward's identifier for every kind, items included.
      recompense.code = recompense.equipement->code;
      break;
    case static_cast<std::uint8_t>(TypeRecompenseTRK::FAMILIER):
      recompense.code = donnees.l8();
      recompense.clip = ClipAnim::lireEnregistrement(donnees, "familier " + std::to_string(recompense.code));
      // A pet reward therefore never leaves this function without its clip.
      if (!recompense.clip) throw ErreurZelk("Récompense : clip de familier illisible.");
      break;
    case static_cast<std::uint8_t>(TypeRecompenseTRK::MONNAIE):
      // Declared without data: nothing follows it and nothing is drawn for it.
      break;
    case static_cast<std::uint8_t>(TypeRecompenseTRK::TITRE):
      recompense.code = donnees.l16();
      break;
    case static_cast<std::uint8_t>(TypeRecompenseTRK::METIER):
    case static_cast<std::uint8_t>(TypeRecompenseTRK::SPECIALE):
      recompense.code = donnees.l8();
      break;
    default:
      // An unknown kind has no known length.
      throw ErreurZelk("Récompense de type " + std::to_string(type) + " illisible.");
  }
  // Set only after the switch, which throws for every value outside 1 to 6, so the cast always
  // lands on a declared kind.
  recompense.type = static_cast<TypeRecompenseTRK>(type);
  return recompense;
}

std::unique_ptr<scene::Container> RecompenseTRK::recupSprite() {
  auto sprite = std::make_unique<scene::Container>();
  const std::string numero = std::to_string(code);
  switch (type) {
    case TypeRecompenseTRK::FAMILIER:
      // Empty when an earlier call already took the clip.
      if (clip) {
        clip->scale = {0.75f, 0.75f};
        clip->lecture();
        sprite->addChild(std::move(clip));
      }
      break;
    case TypeRecompenseTRK::TITRE: {
      auto style = styleRecompense(0xEBDDC3);
      style.wordWrap = true;
      // Long titles wrap at 250px and may break inside a word, so the text never grows wider than
      // that.
      style.wordWrapWidth = kLargeurTexteTitre;
      style.breakWords = true;
      style.padding = 5;
      auto texte = std::make_unique<scene::Text>(TradZelk::trad("$titre." + numero), style);
      texte->anchor = {0.5f, 0.5f};
      sprite->addChild(std::move(texte));
      break;
    }
    case TypeRecompenseTRK::METIER: {
      sprite->addChild(imageCentree("interface/metiers/preview-metier-" + numero + ".png"));
      auto titre = std::make_unique<scene::Text>(TradZelk::trad("$metier.nouveau"), styleRecompense(0xEBDDC3));
      // Anchored at its bottom edge at y = -89 while the name below hangs from y = 87, framing the
      // preview image centred on 0.
      titre->anchor = {0.5f, 1};
      titre->position.y = kBasTitreMetier;
      sprite->addChild(std::move(titre));
      auto nom = std::make_unique<scene::Text>(TradZelk::trad("$metier.nom." + numero), styleRecompense(0xFF9000));
      nom->anchor = {0.5f, 0};
      nom->position.y = kHautNomMetier;
      sprite->addChild(std::move(nom));
      break;
    }
    case TypeRecompenseTRK::SPECIALE:
      sprite->addChild(imageCentree("interface/recompense/icone-recompense-" + numero + ".png"));
      break;
    case TypeRecompenseTRK::EQUIPEMENT:
      if (equipement) {
        auto icone = equipement->recupIconePixi();
        icone->position = {-kDemiIcone, -kDemiIcone};
        sprite->addChild(std::move(icone));
      }
      break;
    case TypeRecompenseTRK::MONNAIE:
      break;
  }
  return sprite;
}

}  // namespace lks
