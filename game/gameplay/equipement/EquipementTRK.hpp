#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/gameplay/equipement/SlotEquipementTRK.hpp"
#include "shared/interface/rovudaz/I_Conteneur.hpp"

namespace lks {

class ChaineOctet;

namespace scene {
class Container;
class Sprite;
}  // namespace scene

// An item that can be worn: its code names its icon and its name, its appearances show it on a clip
// (the secondary one in the left hand), and its statistics are listed in the equipment popup.
class EquipementTRK {
 public:
  static constexpr int TAILLE_ICONE = 62;
  static constexpr int TAILLE_IMAGE = 60;    // the item's picture, its background and its frame
  static constexpr int MARGE_APPARENCE = 5;  // around an appearance drawn as the icon

  // One picture of an appearance: the clip library's piece `nom` of library `bibliotheque`, pivoted at
  // its anchor.
  struct Morceau {
    std::string nom;
    std::uint16_t bibliotheque = 0;
    std::int16_t ancreX = 0;
    std::int16_t ancreY = 0;
  };
  struct Apparence {
    std::uint16_t code = 0;
    std::vector<Morceau> morceaux;
  };
  using Stats = std::map<std::uint16_t, std::vector<std::int32_t>>;

  explicit EquipementTRK(std::uint16_t code = 0) : code(code) {}

  std::uint16_t code;
  std::optional<Apparence> apparence;
  std::optional<Apparence> apparenceSecondaire;
  bool estUneArme = false;
  std::uint8_t typeArme = 0;
  Stats stats;

  // u16 code, u16 appearance code (and the appearance when not 0), the same for the secondary one,
  // bool weapon, and for weapons u8 weapon kind.
  static EquipementTRK deserialiser(ChaineOctet& message);
  // u8 count, then per statistic u16 code, u8 value count, i32 values.
  static Stats deserialiserStats(ChaineOctet& message);
  // The hue in degrees of the square shown for an item without picture or appearance: it depends on
  // the code alone, computed in double precision so that large codes do not overflow.
  static double teinteSecours(std::uint16_t code);

  // Fits a display object into a box of that size less the margin: scaled down (never up) when its
  // bounds exceed the box, then centred in it, half the margin from the box's edges.
  static void redimensionnerClip(scene::Container& clip, float largeur, float hauteur, float marge);

  // The appearance shown in that slot: the secondary one in the left hand, or none.
  const Apparence* apparencePour(SlotEquipementTRK slot) const;
  // The item's icon in the page: background, picture, frame. Without a picture, the appearance for
  // that slot drawn in a small scene, or else the fallback square.
  std::unique_ptr<I_Conteneur> recupSpriteHTML(SlotEquipementTRK slot, int taille = TAILLE_ICONE) const;
  // The same icon in the scene, its top left corner at (0, 0): background, picture, frame. Without a
  // picture, the (primary) appearance is drawn fitted in the picture's place.
  std::unique_ptr<scene::Sprite> recupIconePixi() const;
};

}  // namespace lks
