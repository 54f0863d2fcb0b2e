#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/scene/filter.hpp"
#include "shared/outils/affichage/ShaderZelk.hpp"

namespace lks {

namespace scene {
class Texture;
}

// The world's light and water filters: the programs the web host serves, with the uniforms they are
// given. The world updates the values it computes (its light, the camera) in place every frame.
struct ShadersMondeTRK {
  static constexpr float RAYON_VIGNETTE = 0.75F;
  static constexpr float RAYON_VIGNETTE_2 = 0.45F;
  static constexpr float ALPHA_VIGNETTE = 0.6F;

  // "lumiere.frag", on the ground layer and on the characters layer.
  static std::shared_ptr<ShaderZelk> lumiere(std::optional<std::string> programme,
                                             std::shared_ptr<scene::Texture> textureLumiere,
                                             scene::Vec3Uniform lumiereMonde);

  struct Eau {
    std::shared_ptr<scene::Texture> textureLumiere;
    std::shared_ptr<scene::Texture> textureDistorsion;  // "distorsion2", made to repeat
    std::shared_ptr<scene::Texture> textureEcume;       // "ecume", made to repeat
    scene::Vec4Uniform couleurEau{};
    scene::Vec4Uniform vitesseEau{};
    scene::Vec2Uniform rapportRenduFocale{};
    scene::Vec2Uniform rapportsFocaleTexture{};
    scene::Vec2Uniform decalage{};
    float invSinAngleCamera = 0;
    float cotanAngleCamera = 0;
  };
  // "eau.frag", on the water layer.
  static std::shared_ptr<ShaderZelk> eau(std::optional<std::string> programme, const Eau& valeurs);
};

}  // namespace lks
