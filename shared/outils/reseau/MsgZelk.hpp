#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "shared/outils/reseau/ChaineOctet.hpp"

namespace lks {

// A message: a byte buffer whose first two bytes are its code, category (high byte) first.
class MsgZelk : public ChaineOctet {
 public:
  using ChaineOctet::ChaineOctet;

  // A new message with the code written.
  static MsgZelk nv(std::uint16_t code);
  static MsgZelk nv(std::uint8_t haut, std::uint8_t bas) { return nv(fusionCode(haut, bas)); }

  static constexpr std::uint16_t fusionCode(std::uint8_t haut, std::uint8_t bas) {
    return static_cast<std::uint16_t>((haut << 8) | bas);
  }
  // "0x1a1a (26, 26)": how errors name a code.
  static std::string decrireCode(std::uint16_t code);

  MsgZelk& eCode(std::uint8_t haut, std::uint8_t bas);

  // The client → server frame: the size as an unsigned variable-length integer, the sequence byte,
  // then the message's bytes.
  std::vector<std::uint8_t> recupMessageAvecEntete(std::uint8_t sequence) const;
};

}  // namespace lks
