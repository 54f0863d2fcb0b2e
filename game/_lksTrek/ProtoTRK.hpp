#pragma once

#include <cstdint>

#include "shared/outils/reseau/MsgZelk.hpp"

namespace lks {

class ProtoMZelk;

// The game's own messages on top of the base protocol. Handlers join the shared dispatcher as the
// parts of the game that they drive exist.
class ProtoTRK {
 public:
  static constexpr std::uint16_t C_INITIALISATION = MsgZelk::fusionCode(128, 0);
  static constexpr std::uint16_t C_CACHE_PICTO = MsgZelk::fusionCode(128, 120);
  static constexpr std::uint16_t C_REMPLACER_ANIM = MsgZelk::fusionCode(128, 48);
  static constexpr std::uint16_t C_ETAT_PLANTE_BOTANISTE = MsgZelk::fusionCode(128, 124);
  static constexpr std::uint16_t C_AFFICHER_CONSOLE = MsgZelk::fusionCode(128, 130);

  // Registers the game's handlers once the start-up resources are in. Throws ErreurZelk when one of
  // the codes already has a handler (a second registration is a start-up error).
  static void initialisation(ProtoMZelk& protocole);
};

}  // namespace lks
