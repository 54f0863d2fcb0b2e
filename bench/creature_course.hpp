#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/container.hpp"
#include "shared/outils/affichage/animation/ClipAnim.hpp"

namespace lks::bench {

// The creature benchmark's scene, natively and in the page: creatures of 8 parts running side by side,
// each part turning, moving and scaling between keys over 24 frames, its pictures under "perso/".
class CreaturesEnCourse {
 public:
  explicit CreaturesEnCourse(int nombre) {
    ClipAnim::defBibliotheque("/absent/", "1");
    ClipAnim::ajouterCache("perso", std::make_unique<ClipAnim>(std::string_view(enTexte())));
    const ClipAnim& maitre = *ClipAnim::indexCacheClipAnim.at("perso");
    for (int i = 0; i < nombre; ++i) {
      ClipAnim& creature = monde_.addChild(maitre.cloner());
      creature.position.set(static_cast<float>(i % 40 * 20), static_cast<float>(i / 40 * 20));
      creature.jouerAnimation("course");
      creatures_.push_back(&creature);
    }
  }
  ~CreaturesEnCourse() { ClipAnim::reinitialiser(); }
  CreaturesEnCourse(const CreaturesEnCourse&) = delete;
  CreaturesEnCourse& operator=(const CreaturesEnCourse&) = delete;

  // One displayed frame's work: every creature advanced to `maintenant`, then every transform updated.
  void image(double maintenant) {
    for (ClipAnim* creature : creatures_) creature->boucle(maintenant);
    monde_.updateTransform(scene::Space(), 1);
  }

 private:
  static std::string enTexte() {
    std::string enfants;
    for (int i = 0; i < 8; ++i) {
      const std::string x = std::to_string(i * 6 - 20), y = std::to_string(i % 3 * 10);
      enfants += std::string(i ? "," : "") + R"({"nom":"@partie)" + std::to_string(i) +
                 R"(.png","acc":[0.5,0.5],"seq":[)" + R"({"plage":"0>12","bezier":[0.42,0,0.58,1],"px":)" + x +
                 R"(,"py":)" + y + R"(,"r":-20,"ex":1.1},)" + R"({"plage":"12>24","px":)" + x + R"(,"py":)" +
                 std::to_string(i % 3 * 10 - 6) + R"(,"r":25},)" + R"({"plage":"24,24","px":)" + x + R"(,"py":)" + y +
                 R"(,"r":-20,"ex":1.1}]})";
    }
    return R"(C#source=perso/&&@course=A#{"clip":[{"nom":"course","nbImg":24,"evt":{"6":"pas","18":"pas"},"enfants":[)" +
           enfants + "]}]}";
  }

  scene::Container monde_;
  std::vector<ClipAnim*> creatures_;
};

}  // namespace lks::bench
