#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace lks {

// The login result (26, 2), as the application's `authentification` receives it.
struct ResultatAuthentification {
  std::int32_t identifiantJoueur = 0;
  std::string nom;
  std::int32_t tempsDeJeu = 0;
  std::uint8_t codeCommunaute = 0;  // resolved by the receiver, international English by default
  std::int32_t codeJoueur = 0;      // the player's code in the game
  bool invite = false;
  std::vector<std::uint8_t> droits;
  bool droitPublic = false;
  std::uint16_t longueurMaxMessage = 0;
};

// One entry of the language list (176, 2).
struct LangueProposee {
  std::string cleAffichage;
  std::string langue;
  std::string pays;
};

// One price tier (12, 12).
struct PalierPaiement {
  std::int32_t identifiant = 0;
  std::uint16_t quantite = 0;
  std::int32_t prixCentiemes = 0;
  std::string devise;
};

// One reward of a promotional code (66, 34).
struct RecompenseCodePromo {
  std::int32_t code = 0;
  std::int32_t numeroImage = 0;
  std::string nom;
};

// The player's activity as the host's `set_presence` command takes it.
struct PresenceZelk {
  std::string details;
  std::string state;
  std::string largeText;
  std::string smallText;
  std::string partyId;
  std::int32_t partySize = 0;
  std::int32_t partyMax = 0;
  std::string joinSecret;
};

}  // namespace lks
