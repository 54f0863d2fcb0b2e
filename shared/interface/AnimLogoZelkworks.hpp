#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/scene/sprite.hpp"
#include "shared/interface/ChargeurImagesZelk.hpp"
#include "shared/interface/SceneCadreeZelk.hpp"

namespace lks {

// The publisher's animated logo shown when the client starts: its pieces fall into place one after
// another, a wheel turns, and after six seconds or at the first press it fades out. FIN is called as
// the fade begins. One at a time, reached through `instance` so that the client can resize it.
class AnimLogoZelkworks : public SceneCadreeZelk {
 public:
  static inline AnimLogoZelkworks* instance = nullptr;

  // The letters of the publisher's name, left to right, one picture each.
  static constexpr std::string_view LETTRES = "zelkos";
  static constexpr double DUREE_AVANT_FIN = 6000;
  static constexpr double DUREE_FONDU = 2000;

  // The pictures always come from the web host's logo folder: `dossier` is accepted for the callers
  // that name one and not used.
  AnimLogoZelkworks(std::string_view dossier, double largeur, double hauteur, std::function<void()> fin);
  ~AnimLogoZelkworks() override;

  // Ends the logo, once.
  void finAnimation();

  // The piece of that key ("background", "logo", "moon", a letter, "studios"), or null.
  scene::Sprite* morceau(std::string_view cle) const;
  bool finEnCours() const { return finEnCours_; }
  scene::Container& conteneur() const { return *conteneur_; }

 private:
  struct Morceau {
    scene::Sprite* clip;
    float px, py;  // final position
  };
  enum class Entree { Chute, Montee };

  void lancement();
  void placer(const std::string& cle, float px, float py);
  void animerEntree(const std::string& cle, Entree entree);
  void boucle(double maintenant);

  scene::Container* conteneur_;
  std::map<std::string, Morceau, std::less<>> indexMorceau_;
  double rotationRoue_ = 0;
  double decalageAnim_ = 0;
  double dateFinAuto_ = 0;
  double derniereBoucle_ = 0;
  bool finEnCours_ = false;
  std::function<void()> fonctionFin_;
  std::size_t surAppui_ = 0;
  ChargeurImagesZelk chargeur_;
};

}  // namespace lks
