/*
 * Builds messages whose body begins with the two code bytes, high byte first. A finished body is
 * then wrapped in the client frame: a variable-length size, a sequence byte, then the body
 * unchanged.
 */
#include "shared/outils/reseau/MsgZelk.hpp"

#include <cstdio>

namespace lks {

MsgZelk MsgZelk::nv(std::uint16_t code) {
  MsgZelk message;
  message.eCode(static_cast<std::uint8_t>(code >> 8), static_cast<std::uint8_t>(code));
  return message;
}

std::string MsgZelk::decrireCode(std::uint16_t code) {
  char texte[32];
  // For example, 0x1c06 prints as "0x1c06 (28, 6)". 32 characters hold the longest form, "0xffff
  // (255, 255)".
  std::snprintf(texte, sizeof texte, "0x%x (%u, %u)", unsigned{code}, unsigned{code} >> 8, unsigned{code} & 0xFFu);
  return texte;
}

MsgZelk& MsgZelk::eCode(std::uint8_t haut, std::uint8_t bas) {
  e8(haut).e8(bas);
  return *this;
}

std::vector<std::uint8_t> MsgZelk::recupMessageAvecEntete(std::uint8_t sequence) const {
  const auto corps = octets();
  ChaineOctet entete;
  // The size counts only the body, code bytes included; the sequence byte is not counted.
  entete.eDynNS(static_cast<std::uint32_t>(corps.size())).e8(sequence);
  std::vector<std::uint8_t> trame(entete.octets().begin(), entete.octets().end());
  trame.reserve(trame.size() + corps.size());
  trame.insert(trame.end(), corps.begin(), corps.end());
  return trame;
}

}  // namespace lks
