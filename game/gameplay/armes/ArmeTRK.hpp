#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "shared/outils/affichage/animation/ElementLook.hpp"

namespace lks {

class ChaineOctet;
class MobileTRK;

namespace scene {
class Container;
}

// A weapon or tool held in a hand, as its record describes it. What each kind does in combat is
// added to it by the weapons themselves.
class ArmeTRK {
 public:
  virtual ~ArmeTRK() = default;

  // Called when another weapon takes its hand.
  virtual void desequipement() {}

  // The weapon's icon as the local player's name tag shows it: the background, the place of the
  // charge ring, then the picture of its kind.
  std::unique_ptr<scene::Container> recupClipIcone() const;

  MobileTRK* mobile = nullptr;  // the owner, or none for a weapon shown only as a picture
  std::uint8_t type = 0;
  std::uint16_t identifiant = 0;
  std::uint8_t nombreChargeMax = 0;
  std::uint8_t chargeEnCours = 0;
  std::uint8_t verrouillageEnCours = 0;
  bool peutSurcharger = false;
  std::int32_t tempsIncantation = 0;  // ms; 0 acts at once
  std::uint16_t codeBibliothequeSon = 0;
  std::optional<std::string> posture;
  std::vector<std::uint8_t> listeAnimAttaque;
  std::optional<ElementLook> apparence;
  // Set when equipped: 1 the right hand, 2 the left.
  bool mainDroite = true;
  std::uint8_t codeMain = 1;
  std::string nomAnim = "attaque";  // prefix of its attack animations
};

struct OutilsArmeTRK {
  // Reads one weapon record at the cursor; none for kind 0, whose record is that one byte.
  static std::unique_ptr<ArmeTRK> recupArme(ChaineOctet& msg, MobileTRK* mobile);
};

}  // namespace lks
