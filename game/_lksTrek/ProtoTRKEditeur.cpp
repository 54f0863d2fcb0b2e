// The world editor's and the administrators' requests, byte for byte as the server reads them.
#include <cmath>
#include <cstdint>

#include "game/_lksTrek/ProtoTRK.hpp"
#include "game/_lksTrek/ProtoTRKChamps.hpp"

namespace lks {
using namespace champs;

MsgZelk ProtoTRK::ouvertureEditeur() { return vide(S_DEMANDE_OUVERTURE_EDITEUR); }
// The editor's bytes follow the code one by one with no length field, so the message's end marks
// their end.
MsgZelk ProtoTRK::nouveauPicto(std::span<const std::uint8_t> picto) { return avecOctets(S_EDITEUR_NOUVEAU_PICTO, picto); }

MsgZelk ProtoTRK::placementPicto(std::uint16_t code, double x, double y, bool miroir, std::uint8_t lumiere,
                                 std::uint8_t angle) {
  auto m = MsgZelk::nv(S_EDITEUR_PLACEMENT_PICTO);
  // Coordinates pass through coordonnee. For example, x = -1.7 truncates to -1 and goes out as
  // 65535; x = 70000.9 becomes 70000 mod 65536 = 4464; a non-finite value goes out as 0.
  m.e16(code).e16(coordonnee(x)).e16(coordonnee(y)).eBool(miroir).e8(lumiere).e8(angle);
  return m;
}

MsgZelk ProtoTRK::placementAplat(std::uint16_t code, std::uint8_t couche, double x, double y, bool miroir,
                                 std::uint8_t lumiere, std::uint8_t angle) {
  auto m = MsgZelk::nv(S_EDITEUR_PLACEMENT_APLAT);
  // Same fields as placementPicto, with the layer byte inserted between the code and x.
  m.e16(code).e8(couche).e16(coordonnee(x)).e16(coordonnee(y)).eBool(miroir).e8(lumiere).e8(angle);
  return m;
}

MsgZelk ProtoTRK::supprPicto(std::int32_t objet) { return avec32(S_EDITEUR_SUPPR_PICTO, objet); }
MsgZelk ProtoTRK::supprPictoListe(std::uint16_t identifiant) { return avec16(S_EDITEUR_SUPPR_PICTO_LISTE, identifiant); }
MsgZelk ProtoTRK::ouvertureOptionMonde() { return vide(S_EDITEUR_OPTION_MONDE); }

MsgZelk ProtoTRK::majOptionMonde(std::span<const std::uint8_t> options) {
  return avecOctets(S_EDITEUR_MAJ_OPTION_MONDE, options);
}

MsgZelk ProtoTRK::majTeinture(std::int32_t identifiant, std::int32_t couleur, std::uint8_t alpha) {
  auto m = MsgZelk::nv(S_EDITEUR_MAJ_TEINTURE);
  // Signed ids and colours go out as their 32-bit two's-complement pattern, so -1 is sent as
  // 0xFFFFFFFF.
  m.e32(static_cast<std::uint32_t>(identifiant)).e32(static_cast<std::uint32_t>(couleur)).e8(alpha);
  return m;
}

MsgZelk ProtoTRK::spawnMonstre(std::uint16_t creature, double x, double y) {
  auto m = MsgZelk::nv(S_SPAWN_MONSTRE);
  // The creature is placed at the truncated, wrapped coordinates, so any fractional part of the
  // position is lost.
  m.e16(creature).e16(coordonnee(x)).e16(coordonnee(y));
  return m;
}

MsgZelk ProtoTRK::nouvelEquipement(std::span<const std::uint8_t> equipement) {
  return avecOctets(S_NOUVEAU_EQUIPEMENT, equipement);
}

MsgZelk ProtoTRK::supprEquipement(std::uint16_t objet) { return avec16(S_SUPPR_EQUIPEMENT, objet); }

MsgZelk ProtoTRK::equiperEquipement(std::span<const std::uint16_t> objets) {
  auto m = MsgZelk::nv(S_EQUIPER_EQUIPEMENT);
  // compte8 throws ErreurZelk above 255 items before any item is written, so no message comes
  // back. An empty span sends a count of 0 and nothing after it.
  m.e8(compte8(objets.size(), "des équipements"));
  for (const auto objet : objets) m.e16(objet);
  return m;
}

MsgZelk ProtoTRK::rotationPicto(std::int32_t code, std::uint8_t angle) {
  auto m = MsgZelk::nv(S_ROTATION_PICTO);
  // Unlike the placement requests, the code here is a 32-bit field.
  m.e32(static_cast<std::uint32_t>(code)).e8(angle);
  return m;
}

MsgZelk ProtoTRK::incarnerMonstre(std::uint16_t creature) { return avec16(S_INCARNER_MONSTRE, creature); }

MsgZelk ProtoTRK::profondeurAplat(std::int32_t code, std::int32_t cible, std::uint8_t direction) {
  auto m = MsgZelk::nv(S_PROFONDEUR_APLAT);
  // Two 32-bit ids, then the direction byte.
  m.e32(static_cast<std::uint32_t>(code)).e32(static_cast<std::uint32_t>(cible)).e8(direction);
  return m;
}

MsgZelk ProtoTRK::dessinEditeur(double debutX, double debutY, double finX, double finY, std::int32_t couleur) {
  auto m = MsgZelk::nv(S_DESSIN);
  // The start point, then the end point, each as two 16-bit coordinates, then the 32-bit colour.
  m.e16(coordonnee(debutX)).e16(coordonnee(debutY)).e16(coordonnee(finX)).e16(coordonnee(finY));
  m.e32(static_cast<std::uint32_t>(couleur));
  return m;
}

MsgZelk ProtoTRK::supprDessinEditeur(std::int32_t identifiant) { return avec32(S_SUPPR_DESSIN, identifiant); }

MsgZelk ProtoTRK::defRencontre(std::int32_t code, std::string_view theme, std::uint16_t difficulte,
                               float collisionX, float collisionY, float rayonCollision, float teleportationX,
                               float teleportationY) {
  auto m = MsgZelk::nv(S_DEF_RENCONTRE);
  // The theme string comes between the code and the difficulty; the five floats follow in the
  // order of the parameters, without truncation.
  m.e32(static_cast<std::uint32_t>(code)).eChaine(theme).e16(difficulte);
  m.eFloat(collisionX).eFloat(collisionY).eFloat(rayonCollision).eFloat(teleportationX).eFloat(teleportationY);
  return m;
}

MsgZelk ProtoTRK::selectionEditeur(std::int32_t code) { return avec32(S_SELECTION_EDITEUR, code); }

MsgZelk ProtoTRK::placementMobileInterieur(std::int32_t cible, std::uint16_t code, double x, double y,
                                           std::uint8_t angle) {
  auto m = MsgZelk::nv(S_PLACEMENT_INTERIEUR);
  // The target is 32-bit and the placed code 16-bit; the angle comes last, after both coordinates.
  m.e32(static_cast<std::uint32_t>(cible)).e16(code).e16(coordonnee(x)).e16(coordonnee(y)).e8(angle);
  return m;
}

MsgZelk ProtoTRK::rotationMobileInterieur(std::int32_t cible, std::uint8_t index, std::uint8_t rotation) {
  auto m = MsgZelk::nv(S_ROTATION_INTERIEUR);
  m.e32(static_cast<std::uint32_t>(cible)).e8(index).e8(rotation);
  return m;
}

MsgZelk ProtoTRK::profondeurMobileInterieur(std::int32_t cible, std::uint8_t index, bool monter) {
  auto m = MsgZelk::nv(S_PROFONDEUR_INTERIEUR);
  m.e32(static_cast<std::uint32_t>(cible)).e8(index).eBool(monter);
  return m;
}

MsgZelk ProtoTRK::supprimerMobileInterieur(std::int32_t cible, std::uint8_t index) {
  auto m = MsgZelk::nv(S_SUPPR_INTERIEUR);
  m.e32(static_cast<std::uint32_t>(cible)).e8(index);
  return m;
}

MsgZelk ProtoTRK::demandeAjoutCollision(double x1, double y1, double x2, double y2) {
  auto m = MsgZelk::nv(S_DEMANDE_AJOUT_COLLISION);
  // Rounding comes before truncation, so 10.5 becomes 11 and -10.5 becomes -11, sent as 65525.
  // Without the rounding, 10.6 would truncate to 10.
  for (const auto v : {x1, y1, x2, y2}) m.e16(coordonnee(std::round(v)));
  return m;
}

MsgZelk ProtoTRK::demandeModificationExtremitesCollision(double x, double y,
                                                         std::span<const ExtremiteSegment> extremites) {
  auto m = MsgZelk::nv(S_DEMANDE_MODIFICATION_EXTREMITES_COLLISIONS);
  // The point comes before the count. Each end then follows as its 32-bit segment and one boolean
  // for whether it is the segment's start.
  m.e16(coordonnee(x)).e16(coordonnee(y)).e8(compte8(extremites.size(), "des extrémités"));
  for (const auto& extremite : extremites) m.e32(static_cast<std::uint32_t>(extremite.segment)).eBool(extremite.debut);
  return m;
}

MsgZelk ProtoTRK::demandeRetraitCollisions(std::span<const std::int32_t> segments) {
  auto m = MsgZelk::nv(S_DEMANDE_RETRAIT_COLLISIONS);
  m.e8(compte8(segments.size(), "des segments"));
  // As in equiperEquipement, more than 255 segments throw before any message is returned.
  for (const auto segment : segments) m.e32(static_cast<std::uint32_t>(segment));
  return m;
}

MsgZelk ProtoTRK::majRectanglesLumiere(std::span<const RectangleLumiere> rectangles) {
  auto m = MsgZelk::nv(S_MAJ_RECTANGLES_LUMIERE);
  // This list's count is a 32-bit field, so compte8 and its 255 limit do not apply. Each rectangle
  // then takes five 32-bit fields followed by its 16-bit margin.
  m.e32(static_cast<std::uint32_t>(rectangles.size()));
  for (const auto& r : rectangles) {
    for (const auto v : {r.x, r.y, r.largeur, r.hauteur, r.couleur}) m.e32(static_cast<std::uint32_t>(v));
    m.e16(r.marge);
  }
  return m;
}

}  // namespace lks
