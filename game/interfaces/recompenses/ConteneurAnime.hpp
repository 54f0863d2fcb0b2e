#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "platform/scene/container.hpp"
#include "platform/system/clock.hpp"

namespace lks {

class AnimMath;
namespace scene {
class ColorMatrixFilter;
}

// A reward's holder in the burst: hidden until its turn, it then falls onto its place with a bounce
// and flashes bright once it lands.
class ConteneurAnime : public scene::Container {
 public:
  static constexpr double DUREE_CHUTE_MS = 1000;
  static constexpr double DUREE_ECLAT_MS = 1000;
  static constexpr double ECLAT_DEPART = 5;
  // The bounce curve's first impact, in the fall's normalised time.
  static constexpr double PREMIER_IMPACT = 1 / 2.75;

  ConteneurAnime(double yDepart, double yFin);
  ~ConteneurAnime() override;

  // After `delaiMs`: shows and falls; `impact` at the first impact, `arrivee` once the fall has ended.
  void demarrer(double delaiMs, std::function<void()> impact, std::function<void()> arrivee);
  bool estArrive() const { return estArrive_; }
  double luminosite() const { return luminosite_; }

 private:
  void tomber();

  double yDepart_, yFin_;
  std::function<void()> impact_, arrivee_;
  bool impactSignale_ = false;
  bool estArrive_ = false;
  double luminosite_ = 1;
  std::shared_ptr<scene::ColorMatrixFilter> eclat_;
  std::shared_ptr<AnimMath> chute_, animationEclat_;
  std::optional<platform::TimerId> depart_;
};

}  // namespace lks
