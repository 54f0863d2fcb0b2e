#pragma once

#include <cstdint>
#include <memory>
#include <numbers>
#include <random>
#include <vector>

#include "game/_monde/MondeTRK.hpp"
#include "shared/outils/Mathematiques.hpp"

namespace lks::bench {

// The world benchmark's scene, natively and in the page: a crowd of mobiles, a third of them standing,
// around the player among flat decorations scattered over a map of ±2000 units, every tenth under a
// swaying canopy, with the camera following the player.
class FouleMonde {
 public:
  static constexpr double kImageMs = 1000.0 / 60;

  // Natively the game's state is started afresh first; the page starts fresh.
  FouleMonde(int mobiles, int aplats) {
    Mathematiques::initialisationTableCosSin();
    AplatTRK::alea = [this] { return std::uniform_real_distribution<double>(0, 1)(alea_); };
    monde_ = std::make_unique<MondeTRK>(1280, 720);
    std::uniform_real_distribution<double> position(-kCote / 2, kCote / 2);
    std::uniform_real_distribution<double> angle(0, 2 * std::numbers::pi);

    auto joueur = std::make_unique<MobileTRK>();
    joueur->identifiantMobile = 1;
    joueur->estJoueurPrincipal = true;
    MobileTRK::joueurPrincipal = joueur.get();
    joueur->vitesseDeplacement = 150;
    monde_->defCamera(joueur.get());
    monde_->ajouterMobile(std::move(joueur), true).deplacementVers(0.3);

    for (int i = 0; i < aplats; ++i) {
      auto aplat = std::make_unique<AplatTRK>();
      aplat->identifiantMobile = 100000 + i;
      aplat->indexTriage = static_cast<std::uint16_t>(i % 50);
      aplat->majPosition(position(alea_), position(alea_));
      if (i % 10 == 0) aplat->infoCommune.typeVent = InfoCommuneElement::VENT_CANOPEE;
      monde_->ajouterAplat(std::move(aplat), true);
    }
    std::uniform_real_distribution<double> pres(-700, 700);
    for (int i = 0; i < mobiles; ++i) {
      auto mobile = std::make_unique<MobileTRK>();
      mobile->identifiantMobile = 10 + i;
      mobile->estStatique = i % 3 == 0;
      mobile->positionServeur.set(static_cast<float>(pres(alea_)), static_cast<float>(pres(alea_)));
      mobile->positionVirtuelle = mobile->positionServeur;
      mobile->vitesseDeplacement = 80;
      MobileTRK& ajoute = monde_->ajouterMobile(std::move(mobile), true);
      if (!ajoute.estStatique) ajoute.deplacementVers(angle(alea_));
    }
    marcheurs_ = monde_->listeMobileDynamique();
  }
  ~FouleMonde() {
    AplatTRK::alea = nullptr;
    MobileTRK::joueurPrincipal = nullptr;
  }
  FouleMonde(const FouleMonde&) = delete;
  FouleMonde& operator=(const FouleMonde&) = delete;

  // One displayed frame: everyone turns a little, so that the crowd walks in circles and stays around
  // the player however long the run, then the world's frame (visibility pass, mobile updates, projection,
  // depth sort, light pass).
  void image() {
    temps_ += kImageMs;
    for (MobileTRK* mobile : marcheurs_) mobile->angleDeplacement += 0.01;
    monde_->boucleMonde(temps_, kImageMs, 1);
  }

  MondeTRK& monde() { return *monde_; }

 private:
  static constexpr double kCote = 4000;

  std::mt19937 alea_{15};
  std::unique_ptr<MondeTRK> monde_;
  std::vector<MobileTRK*> marcheurs_;
  double temps_ = 0;
};

}  // namespace lks::bench
