#pragma once

#include <cstdint>

#include "platform/scene/container.hpp"

namespace lks {

namespace scene {
class Sprite;
}

// The small upright gauge beside a cooking pot: it empties while the dish cooks and fills while the
// pot is cleaned, its colour going from red to yellow to green as cooking goes on.
class JaugeCuisson : public scene::Container {
 public:
  static constexpr std::uint32_t TEINTE_NETTOYAGE = 0x2172DF;
  static constexpr std::uint32_t TEINTE_BASSE = 0xDF3021;
  static constexpr std::uint32_t TEINTE_MOYENNE = 0xDCDF21;
  static constexpr std::uint32_t TEINTE_HAUTE = 0x21DF3F;

  JaugeCuisson();

  // `valeur` is the remaining fraction of the time, from 0 to 1.
  void defValeur(double valeur, bool nettoyage);

  scene::Sprite* fond = nullptr;
  scene::Sprite* jauge = nullptr;
  scene::Sprite* cadre = nullptr;

 private:
  bool nettoyage_ = false;
};

}  // namespace lks
