#pragma once

// Records of the world's messages written field by field in the order the server sends them, so the
// client's readers are checked against the layout and not against themselves.
#include <cstdint>
#include <optional>
#include <string>

#include "shared/outils/reseau/ChaineOctet.hpp"
#include "shared/outils/reseau/MsgZelk.hpp"

namespace lks::test {

// A light a mobile casts, as its record writes it.
struct LumiereEcrite {
  std::uint32_t couleur = 0xFFFFFF;
  std::uint16_t rayon = 100;
  std::uint8_t alphaCentiemes = 100;
  std::uint8_t effet = 0;
  std::uint8_t forme = 0;
  std::uint8_t ratioDixiemes = 15;
};

struct Mobile {
  std::uint8_t type = 2;
  std::int32_t identifiant = 1;
  bool statique = false;
  bool collisions = false;  // stopped by the map's walls
  bool apparition = false;
  bool disparition = false;
  std::string nom;
  float x = 0, y = 0;
  bool ennemi = false;
  std::uint8_t lumiere = 0;  // of the common record
  std::uint16_t bibliothequeSon = 0;  // 0: no creature sounds
  std::uint16_t largeurOmbre = 0;
  std::optional<LumiereEcrite> lumiereMobile;
  std::uint8_t vent = 0;     // of the common record
  bool joueurVisibleDerriere = false;
};

inline Mobile mobile(std::int32_t identifiant, float x, float y) {
  Mobile m;
  m.identifiant = identifiant;
  m.x = x;
  m.y = y;
  return m;
}

// The common element record with no tint and no sound.
inline void ecrireCommun(ChaineOctet& m, std::uint8_t lumiere = 0, std::uint8_t vent = 0) {
  m.e8(lumiere).e8(vent).eBool(false).e8(0).eBool(false).eBool(false);
}

// A mobile record of the base kind, with no creature, look, postures, weapons, inner clips, ground
// sprites or interactions.
inline void ecrireMobile(ChaineOctet& m, const Mobile& mobile) {
  m.e8(mobile.type).e32(static_cast<std::uint32_t>(mobile.identifiant));
  m.eBool(mobile.statique).eBool(mobile.collisions).eBool(mobile.apparition).eBool(mobile.disparition).eBool(true);
  m.eChaine(mobile.nom).e16(0).e16(0).e16(mobile.largeurOmbre).e8(0);
  m.eFloat(mobile.x).eFloat(mobile.y).eBool(false);
  ecrireCommun(m, mobile.lumiere, mobile.vent);
  m.eBool(mobile.lumiereMobile.has_value());
  if (const auto& l = mobile.lumiereMobile) {
    m.e32(l->couleur).e16(l->rayon).e8(l->alphaCentiemes).e8(l->effet).e8(l->forme).e8(l->ratioDixiemes);
  }
  m.eBool(false).eBool(false).e8(0).eBool(false).eBool(false).e8(0);
  m.eBool(false).eBool(mobile.ennemi).eBool(false).e16(20).e8(10).e16(mobile.bibliothequeSon);
  m.eBool(false).eBool(mobile.joueurVisibleDerriere).e8(0).e8(0);
}

// An image clip record: the marker, type 73, the picture code, no anchor.
inline void ecrireClipImage(ChaineOctet& m, const std::string& code = "@sol/herbe.png") {
  m.e16(0xFFFF).e8(73).eChaine(code).eBool(false);
}

inline void ecrireAplat(ChaineOctet& m, std::int32_t identifiant, std::uint16_t indexTriage, float x, float y,
                        std::uint8_t couche = 0, std::uint8_t lumiere = 0, std::uint8_t vent = 0) {
  m.e32(static_cast<std::uint32_t>(identifiant)).e16(indexTriage);
  ecrireClipImage(m);
  m.eFloat(x).eFloat(y);
  ecrireCommun(m, lumiere, vent);
  m.e8(couche);
}

// (128, 1): the own flag, the record, the speed.
inline MsgZelk nouveauMobile(const Mobile& mobile, bool joueurPrincipal = false, std::uint16_t vitesse = 100) {
  auto m = MsgZelk::nv(128, 1);
  m.eBool(joueurPrincipal);
  ecrireMobile(m, mobile);
  m.e16(vitesse);
  return m;
}

}  // namespace lks::test
