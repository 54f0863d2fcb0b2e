#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/_monde/Detachable.hpp"
#include "game/outils/HasardTRK.hpp"
#include "platform/scene/geometry.hpp"
#include "platform/scene/node3d.hpp"

namespace lks {

class MondeTRK;

// What a mobile lays on the world's layers around itself: its shadow, the light it casts (a part lying
// on the ground and an upright part over the characters) and its aura. The world shows the shadow and
// the light while it shows the mobile; the aura stays on the ground until it is taken away.
class LumieresMobileTRK {
 public:
  // The picture a light of shape `forme` is drawn with.
  static std::string imageLumiere(std::uint8_t forme);
  static constexpr double DUREE_CROISSANCE_AURA = 1000;
  static constexpr double ALPHA_AURA = 0.7;
  // The random phase of a flickering light, drawn once per light in [0, 1) and scaled.
  static inline double (*hasard)() = &hasardTRK;

  // The shadow of a mobile `rayon` wide; none for 0, made once.
  void afficherOmbre(std::uint16_t rayon);
  void ajouterLumiere(std::uint32_t couleur, std::uint16_t rayon, double alpha, std::uint8_t effet,
                      std::uint8_t forme, double ratio);
  void supprimerLumiere();
  // Replaces the aura on `monde`'s ground: it grows from the radius of the one it replaces.
  void afficherAura(MondeTRK& monde, std::uint8_t type, std::uint16_t rayon, std::uint32_t couleur,
                    const scene::Point& sol, double temps);

  // The world shows or hides the mobile: the shadow and both parts of the light go with it.
  void attacher(MondeTRK& monde);
  void detacher();
  // The mobile leaves the world: everything here is taken off the layers and dropped.
  void retirer();
  // `sol` the drawn ground position, `ecran` where the mobile stands on screen (none behind the eye).
  void placer(const scene::Point& sol, const std::optional<scene::Point>& ecran);
  // The light's flicker and the aura's growth, with `echelleDistance` the mobile's projection scale.
  void boucle(double temps, double echelleDistance);
  // A mobile the server hides takes its shadow with it.
  void defVisibiliteOmbre(bool visible);

  Detachable<scene::Sprite3d> clipOmbre{nullptr};
  double echelleOmbre = 0;
  Detachable<scene::Sprite3d> lumiereClipSol{nullptr};
  Detachable<scene::Sprite> lumiereClipMobile{nullptr};
  double echelleLumiere = 1;
  double ratioLumiere = 1.5;
  std::uint8_t typeEffetLumiere = 0;
  double lumiereAlea = 0;
  Detachable<scene::Sprite3d> clipAura{nullptr};
  double auraDernierRayon = 0;

 private:
  double departAura_ = 0;
  double echelleDepartAura_ = 0;
  double echelleFinAura_ = 0;
};

}  // namespace lks
