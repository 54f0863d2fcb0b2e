/*
 * Builds the world's light and water filters. Each factory creates a ShaderZelk on its fragment
 * file, fills its uniforms through chained majVariable calls and returns the shared filter, so the
 * caller can go on updating those uniforms.
 */
#include "game/graphismes/ShadersMondeTRK.hpp"

#include <utility>

#include "platform/scene/texture.hpp"

namespace lks {
namespace {

std::shared_ptr<scene::Texture> repetee(std::shared_ptr<scene::Texture> texture) {
  // Repeat wrapping makes coordinates past 1 tile the texture. A null texture is returned as it
  // came.
  if (texture) texture->base().setWrapMode(scene::WrapMode::Repeat);
  return texture;
}

}  // namespace

std::shared_ptr<ShaderZelk> ShadersMondeTRK::lumiere(std::optional<std::string> programme,
                                                     std::shared_ptr<scene::Texture> textureLumiere,
                                                     scene::Vec3Uniform lumiereMonde) {
  auto shader = std::make_shared<ShaderZelk>(std::move(programme), "lumiere.frag");
  // A missing light texture leaves that sampler unset instead of binding null.
  if (textureLumiere) shader->majVariable("texture", std::move(textureLumiere));
  shader->majVariable("vignette", true)
      .majVariable("rayonVignette", RAYON_VIGNETTE)
      .majVariable("rayonVignette2", RAYON_VIGNETTE_2)
      .majVariable("alphaVignette", ALPHA_VIGNETTE)
      .majVariable("lumiereMonde", lumiereMonde);
  return shader;
}

std::shared_ptr<ShaderZelk> ShadersMondeTRK::eau(std::optional<std::string> programme, const Eau& valeurs) {
  auto shader = std::make_shared<ShaderZelk>(std::move(programme), "eau.frag");
  // Each texture is bound only when present. The numeric uniforms are always set, and are zero
  // unless the caller filled them in Eau.
  if (valeurs.textureLumiere) shader->majVariable("textureLumiere", valeurs.textureLumiere);
  if (valeurs.textureDistorsion) shader->majVariable("textureDistorsion", repetee(valeurs.textureDistorsion));
  if (valeurs.textureEcume) shader->majVariable("textureEcume", repetee(valeurs.textureEcume));
  shader->majVariable("couleurEau", valeurs.couleurEau)
      .majVariable("vitesseEau", valeurs.vitesseEau)
      .majVariable("rapportRenduFocale", valeurs.rapportRenduFocale)
      .majVariable("rapportsFocaleTexture", valeurs.rapportsFocaleTexture)
      .majVariable("decalage", valeurs.decalage)
      .majVariable("invSinAngleCamera", valeurs.invSinAngleCamera)
      .majVariable("cotanAngleCamera", valeurs.cotanAngleCamera);
  return shader;
}

}  // namespace lks
