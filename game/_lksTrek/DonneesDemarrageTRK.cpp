/*
 * Parses the inflated start-up section in a fixed order. Animations come first with an 8-bit
 * count; effects, creatures, sounds and clothing follow, each with a 16-bit count and 16-bit
 * identifiers. Every read advances the same byte cursor, so the field order here must match the
 * data's layout exactly. The result is returned whole, and no index is touched.
 */
#include "game/_lksTrek/DonneesDemarrageTRK.hpp"

#include <cstdint>

#include "shared/outils/reseau/ChaineOctet.hpp"

namespace lks {
namespace {

// A record that cannot be used leaves an empty clip in its entry: the entry is still stored.
std::unique_ptr<ClipAnim> lireClip(ChaineOctet& donnees, const std::string& origine) {
  auto clip = ClipAnim::lireEnregistrement(donnees, origine);
  // lireEnregistrement gives null for an unusable record; an empty clip takes its place.
  return clip ? std::move(clip) : std::make_unique<ClipAnim>();
}

}  // namespace

DonneesDemarrageTRK DonneesDemarrageTRK::lire(ChaineOctet& donnees) {
  DonneesDemarrageTRK lu;
  // n is read once, before the loop, and shares the type uint8_t with the counter, so there are at
  // most 255 animations.
  for (std::uint8_t n = donnees.l8(), i = 0; i < n; ++i) {
    const std::uint8_t index = donnees.l8();
    // A repeated index keeps the last name read.
    lu.animations[index] = donnees.lChaine();
  }

  for (std::uint16_t n = donnees.l16(), i = 0; i < n; ++i) {
    const std::uint16_t identifiant = donnees.l16();
    ClipDemarrageTRK clip{donnees.lChaine(), nullptr};
    clip.clip = lireClip(donnees, "effet " + std::to_string(identifiant));
    InfoFX info;
    info.identifiant = identifiant;
    info.orientable = donnees.lBool();
    info.etirable = donnees.lBool();
    // The offset and width are present only for stretchable effects. Reading them for other
    // effects would shift every later field.
    if (info.etirable) {
      info.decalageEtirement = donnees.l16s();
      info.largeur = donnees.l16();
    }
    lu.effets[identifiant] = {std::move(clip), std::move(info)};
  }

  for (std::uint16_t n = donnees.l16(), i = 0; i < n; ++i) {
    const std::uint16_t identifiant = donnees.l16();
    ClipDemarrageTRK clip{donnees.lChaine(), nullptr};
    clip.clip = lireClip(donnees, "créature " + std::to_string(identifiant));
    lu.monstres[identifiant] = std::move(clip);
  }

  for (std::uint16_t n = donnees.l16(), i = 0; i < n; ++i) {
    const std::uint16_t identifiant = donnees.l16();
    lu.sons[identifiant] = donnees.lChaine();
  }

  for (std::uint16_t n = donnees.l16(), i = 0; i < n; ++i) {
    const std::uint16_t identifiant = donnees.l16();
    // ElementLook reads its own fields from the same cursor.
    lu.vetements[identifiant] = ElementLook(donnees);
  }
  return lu;
}

}  // namespace lks
