#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/gameplay/armes/ArmeTRK.hpp"
#include "game/gameplay/equipement/EquipementTRK.hpp"
#include "shared/outils/affichage/animation/ClipAnim.hpp"
#include "shared/outils/affichage/animation/Look.hpp"

namespace lks {

// The player sheet's record, read whole before the window changes.
struct FicheJoueurTRK {
  bool localPlayer = false;
  bool modificationPossible = false;
  std::string nomComplet;  // the name, possibly with "#" and a tag
  std::int32_t playerId = 0;
  bool maquillage = false;
  std::unique_ptr<ClipAnim> clip;
  std::unique_ptr<Look> look;
  std::unique_ptr<ArmeTRK> armeDroite;
  std::unique_ptr<ArmeTRK> armeGauche;
  std::vector<std::pair<std::uint8_t, EquipementTRK>> equipements;  // slot code, item
  bool peutChangerEquipements = false;
  std::unique_ptr<ClipAnim> familier;
  std::uint16_t fond = 0;
  std::uint16_t metierPrincipal = 0;
  std::uint16_t metierSecondaire = 0;
  std::int32_t dateInscription = 0;  // seconds since 1970-01-01 UTC
  std::uint8_t genre = 0;            // 1 girl, 2 boy, other none
  std::string tribu;
  std::uint16_t niveau = 0;
  std::uint8_t nombreFamiliers = 0;
  std::uint16_t titreEnCours = 0;
  std::vector<std::uint16_t> titres;

  static FicheJoueurTRK lire(ChaineOctet& message);

  // The name before the first "#", and the tag between the first and the second one (empty without).
  static std::pair<std::string, std::string> nomEtTag(const std::string& nomComplet);
  // dd/mm/yyyy in the client's time zone.
  static std::string date(std::int32_t secondes);
};

// The equipment popup's record (128, 87): the slot, the worn item's code, and the items on offer.
struct ChoixEquipementTRK {
  std::uint8_t slot = 0;
  std::uint16_t codeEnCours = 0;
  struct Offre {
    EquipementTRK equipement;
    bool equipable = false;
  };
  std::vector<Offre> offres;

  static ChoixEquipementTRK lire(ChaineOctet& message);
};

}  // namespace lks
