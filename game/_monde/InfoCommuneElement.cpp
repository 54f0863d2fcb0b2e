/*
 * Reads the element fields shared by mobiles and decorations from a byte stream in a fixed order.
 * The tint with its alpha, and the looping sound with its volume, are each read only when a
 * boolean flag comes before them.
 */
#include "game/_monde/InfoCommuneElement.hpp"

#include "game/_monde/UnitesMonde.hpp"
#include "shared/outils/reseau/ChaineOctet.hpp"

namespace lks {

void InfoCommuneElement::deserialisation(ChaineOctet& msg) {
  lumiere = msg.l8();
  typeVent = msg.l8();
  symetrie = msg.lBool();
  rotation = UnitesMonde::angleOctet(msg.l8());
  if (msg.lBool()) {
    teinture = static_cast<std::uint32_t>(msg.l32s());
    alpha = msg.l8() / 255.0;
  }
  if (msg.lBool()) {
    sonBoucle = msg.lChaine();
    volumeSon = msg.l8() / 100.0;
  }
}

}  // namespace lks
