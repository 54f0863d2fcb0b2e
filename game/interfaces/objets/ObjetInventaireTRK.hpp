#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace lks {

class ChaineOctet;

// An owned item as the inventory and the trade send it: its identifier (sent back to use or offer
// it), the code of its icon and its name.
struct ObjetInventaireTRK {
  std::uint16_t identifiant = 0;
  std::int32_t icone = 0;
  std::string nom;
  std::uint8_t quantite = 1;

  // u16 identifier, i32 icon, string name.
  static ObjetInventaireTRK lire(ChaineOctet& message);
  // u8 count, then the items. The list grows with what is actually read, whatever the count says.
  static std::vector<ObjetInventaireTRK> lireListe(ChaineOctet& message);
  // "interface/icones/<code>.png" on the game's resource host.
  static std::string adresseIcone(std::int32_t icone);
};

}  // namespace lks
