// The streak a dashing mobile leaves: a tip under its feet turned along the motion, and pieces the
// world lays on the ground behind it.
#include <algorithm>
#include <cmath>
#include <optional>

#include "game/_lksTrek/LKSTrek.hpp"
#include "game/_monde/AplatMobileTRK.hpp"
#include "game/_monde/MondeTRK.hpp"
#include "game/_monde/_mobile/MobileTRK.hpp"

namespace lks {
namespace {

constexpr float kPivotBoutX = 90;
constexpr float kPivotBoutY = 16;
constexpr float kAlphaBout = 0.4F;
constexpr double kEcartCarreMin = 2;  // below this the mobile has not really moved

}  // namespace

void MobileTRK::activerTrainee() {
  auto nouveauBout = std::make_unique<AplatMobileTRK>(LKSTrek::recupTextureRessource("trainee_bout"));
  nouveauBout->pivot.set(kPivotBoutX, kPivotBoutY);
  nouveauBout->alpha = kAlphaBout;
  const AplatMobileTRK* bout = nouveauBout.get();
  ajouterAplatMobile(std::move(nouveauBout));
  listeBoucleMobile.push_back([this, bout, precedent = std::optional<scene::Point>()](double) mutable {
    if (estMort || !estVisible || !visible) return;
    const scene::Point ici = positionVirtuelle;
    if (precedent) {
      const double dx = ici.x - precedent->x;
      const double dy = ici.y - precedent->y;
      if (dx * dx + dy * dy > kEcartCarreMin) {
        if (mondeEnCours) mondeEnCours->ajouterMorceauTrainee(precedent->x, precedent->y, ici.x, ici.y);
        // The server may have taken the tip away with the mobile's other ground sprites.
        const auto it = std::find_if(listeAplatMobile_.begin(), listeAplatMobile_.end(),
                                     [&](const auto& aplat) { return aplat.get() == bout; });
        if (it != listeAplatMobile_.end()) (*it)->euler.y = static_cast<float>(-std::atan2(dy, dx));
      }
    }
    precedent = ici;
  });
}

}  // namespace lks
