#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/interfaces/objets/ObjetInventaireTRK.hpp"

namespace lks {

class ChaineOctet;

// The trade messages' records, each read whole before anything is shown.

// Another player asks for a trade: i32 session, i32 requester, string requester's name.
struct DemandeTradeTRK {
  std::int32_t session = 0;
  std::int32_t demandeur = 0;
  std::string nomDemandeur;
  static DemandeTradeTRK lire(ChaineOctet& message);
};

// The state of an open trade: i32 session, i32 requester, i32 target, bool self accepted, bool other
// accepted, bool finalising, then the local player's items (u8 count, items).
struct SessionTradeTRK {
  std::int32_t session = 0;
  std::int32_t demandeur = 0;
  std::int32_t cible = 0;
  bool moiAccepte = false;
  bool autreAccepte = false;
  bool finalisation = false;
  std::vector<ObjetInventaireTRK> inventaire;
  static SessionTradeTRK lire(ChaineOctet& message);
};

// An item put on, changed or taken off one side: i32 session, i32 sender, u16 item, i32 icon, string
// name, u8 quantity (0 takes it back).
struct AjoutObjetTradeTRK {
  std::int32_t session = 0;
  std::int32_t expediteur = 0;
  ObjetInventaireTRK objet;
  static AjoutObjetTradeTRK lire(ChaineOctet& message);
};

}  // namespace lks
