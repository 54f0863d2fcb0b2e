/*
 * Implements the shader filter. The constructor records whether a fragment program was given and
 * prepares a `dimensions` uniform. The chainable setters configure uniforms and the per-frame
 * loop. beforeApply refreshes the dimensions each time the filter is applied.
 */
#include "shared/outils/affichage/ShaderZelk.hpp"

#include <utility>

namespace lks {

ShaderZelk::ShaderZelk(std::optional<std::string> fragment, std::string nom)
    : scene::Filter(std::move(nom), fragment.value_or("")),
      shaderValide_(fragment.has_value() && !fragment->empty()),
      dimensions_(uniform("dimensions")) {
  // Seeding `dimensions` with a Vec2 lets the std::get in beforeApply find that alternative; it
  // would throw std::bad_variant_access on any other type.
  dimensions_ = scene::Vec2Uniform{0, 0};
  if (!shaderValide_) enabled = false;
}

ShaderZelk& ShaderZelk::defBoucle(Boucle boucle) {
  boucle_ = std::move(boucle);
  return *this;
}

ShaderZelk& ShaderZelk::majVariable(const std::string& nom, scene::UniformValue valeur) {
  setUniform(nom, std::move(valeur));
  return *this;
}

ShaderZelk& ShaderZelk::majAutoTemps(const std::string& nomVariable) {
  // Keeps a pointer to the uniform's value and starts it at 0, so majTemps can write into it
  // later.
  tempsAuto_ = &uniform(nomVariable);
  *tempsAuto_ = 0.0F;
  return *this;
}

void ShaderZelk::majTemps(double secondes) {
  if (tempsAuto_) *tempsAuto_ = static_cast<float>(secondes);
}

scene::Vec3Uniform ShaderZelk::couleurVersTableauFlotant(std::uint32_t couleur) {
  return {static_cast<float>((couleur >> 16) & 0xFF) / 256.0F, static_cast<float>((couleur >> 8) & 0xFF) / 256.0F,
          static_cast<float>(couleur & 0xFF) / 256.0F};
}

void ShaderZelk::beforeApply(const scene::FilterInput& entree) {
  std::get<scene::Vec2Uniform>(dimensions_) = {entree.area.width, entree.area.height};
  avantApplication(entree);
}

}  // namespace lks
