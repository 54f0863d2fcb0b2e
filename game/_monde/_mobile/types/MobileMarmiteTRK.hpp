#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "game/_monde/Detachable.hpp"
#include "game/_monde/_mobile/MobileTRK.hpp"
#include "platform/scene/node3d.hpp"

namespace lks {

class JaugeCuisson;
class MsgZelk;

// A cooking pot: the recipe over it, up to three ingredients in it with their icons turning on the
// ground around it, and the gauge of the time left to cook or to clean it.
class MobileMarmiteTRK : public MobileTRK {
 public:
  static constexpr std::uint8_t TYPE = 11;
  static constexpr std::size_t NOMBRE_INGREDIENT_MAX = 3;
  static constexpr std::uint16_t FX_SIGNAL = 87;
  static constexpr double DUREE_SIGNAL = 2000;
  // The ground icons' tint by ingredient type 0, 1 and 2; other types are drawn white.
  static constexpr std::array<std::uint32_t, 3> TEINTES_INGREDIENT = {0x531A00, 0x002253, 0x005332};

  MobileMarmiteTRK();
  ~MobileMarmiteTRK() override;

  // The recipe and ingredient messages, the cooking time and the pot's signal.
  static void initialisationPaquets(ProtoMZelk& protocole);

  // Recipe u8, count N, then N pairs of ingredient type and picture (u8 each).
  void majMarmite(MsgZelk& msg);
  // Remaining and total time in tenths of a second; `nettoyage` while the pot is being cleaned.
  void majDureeCuisson(int duree, int dureeMax, bool nettoyage);
  void signalement();
  void boucleSupplementaire(double temps, double delta) override;

  // The fraction of the cooking time left at `temps`; 0 without a total.
  double valeurJauge(double temps) const;

  std::size_t nombreIngredient = 0;
  std::vector<Detachable<scene::Sprite3d>> listeIconeSol;
  JaugeCuisson* jauge = nullptr;
  double dateFinCuisson = 0;
  double dureeCuissonMax = 0;  // ms
  bool nettoyage = false;
  ClipAnim* effetSignal = nullptr;
  double finSignal = 0;
};

}  // namespace lks
