#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "game/gameplay/equipement/EquipementTRK.hpp"
#include "game/interfaces/recompenses/TypeRecompenseTRK.hpp"
#include "platform/scene/container.hpp"

namespace lks {

class ChaineOctet;
class ClipAnim;

// One reward of a reward burst: its kind, its code and, for a pet, its clip, for an item, the item.
class RecompenseTRK {
 public:
  RecompenseTRK();
  ~RecompenseTRK();
  RecompenseTRK(RecompenseTRK&&) noexcept;
  RecompenseTRK& operator=(RecompenseTRK&&) noexcept;

  TypeRecompenseTRK type = TypeRecompenseTRK::MONNAIE;
  std::uint16_t code = 0;  // the item, title, pet, job or special reward's code
  std::unique_ptr<ClipAnim> clip;
  std::optional<EquipementTRK> equipement;

  // Reads one record (u8 kind, then the kind's data). Throws ErreurZelk on an unknown kind (its length
  // is not known), on a cut record or on a malformed pet clip, so that the burst is left out whole.
  static RecompenseTRK deserialiser(ChaineOctet& donnees);
  // The reward's picture, centred on (0, 0); a pet's clip goes into it (it is drawn once).
  std::unique_ptr<scene::Container> recupSprite();
};

}  // namespace lks
