/*
 * Fades a see-through hole in a decoration around the player. debuterFondu sets when the current
 * fade ends, and boucle turns that end date into a smoothstep progression each frame. Before each
 * render, avantApplication centres and scales the mask on the player's screen position.
 */
#include "game/graphismes/ShaderTransparencePicto.hpp"

#include <algorithm>
#include <utility>

#include "platform/scene/texture.hpp"

namespace lks {

ShaderTransparencePicto::ShaderTransparencePicto(std::optional<std::string> fragment,
                                                 std::shared_ptr<scene::Texture> masque,
                                                 PositionJoueur positionJoueurEcran)
    : ShaderZelk(std::move(fragment), "transparence.frag"),
      masque_(std::move(masque)),
      positionJoueurEcran_(std::move(positionJoueurEcran)),
      progression_(uniform("progression")),
      decalageMasque_(uniform("decalageMasque")),
      echelleMasque_(uniform("echelleMasque")) {
  progression_ = 0.0F;
  decalageMasque_ = scene::Vec2Uniform{0, 0};
  echelleMasque_ = scene::Vec2Uniform{1, 1};
  // With no mask texture this sampler stays unset, and avantApplication leaves the mask uniforms
  // at their defaults.
  if (masque_) setUniform("masque", masque_);
}

void ShaderTransparencePicto::debuterFondu(double temps, bool apparition) {
  // Asking for the direction already running keeps the current fade untouched.
  if (apparition == fonduApparition) return;
  fonduApparition = apparition;
  // The unfinished part of the previous fade is subtracted, so the new fade starts from the level
  // already reached. For example, a fade-in from 0 ends at 350. Reversed at 100, dateFin becomes
  // 100 + 350 - 250 = 200, and 1 - f(250) equals f(100) because the curve is symmetric.
  dateFin = temps + DUREE_FONDU + std::min(temps - dateFin, 0.0);
}

void ShaderTransparencePicto::defPositionTrouEcran(double x, double y) {
  xPositionTrouEcran = x;
  yPositionTrouEcran = y;
}

void ShaderTransparencePicto::boucle(double temps) {
  const double ecoule = DUREE_FONDU + temps - dateFin;
  const double s = std::min(ecoule, DUREE_FONDU);
  // This is 3t² - 2t³ with t = s / DUREE_FONDU. It is 0 at the start and 1 at the end, and flat at
  // both ends.
  const double f = (FACTEUR_CUBIQUE_FONDU * s + FACTEUR_QUADRATIQUE_FONDU) * s * s;
  const double valeur = fonduApparition ? f : 1 - f;
  progression_ = static_cast<float>(std::clamp(valeur, 0.0, 1.0));
  // Once the fade-out has fully run, the filter asks for its own removal.
  if (!fonduApparition && ecoule >= DUREE_FONDU) destruction();
}

void ShaderTransparencePicto::avantApplication(const scene::FilterInput& entree) {
  const auto joueur = positionJoueurEcran_ ? positionJoueurEcran_() : std::nullopt;
  // With no player on screen, the hole and the mask uniforms keep their last values.
  if (!joueur) return;
  defPositionTrouEcran(joueur->x, joueur->y + DECALAGE_VERTICAL);
  const float largeur = masque_ ? masque_->width() : 0;
  const float hauteur = masque_ ? masque_->height() : 0;
  if (largeur <= 0 || hauteur <= 0) return;  // the mask has not arrived
  // The scale maps the input texture onto mask units: a 512 px input over a 256 px mask gives 2.
  std::get<scene::Vec2Uniform>(echelleMasque_) = {entree.textureWidth / largeur, entree.textureHeight / hauteur};
  // The offset puts the mask's centre (0.5) on the hole. An area starting 100 px left of the hole
  // with a 200 px mask gives 0.5 - 0.5 = 0.
  std::get<scene::Vec2Uniform>(decalageMasque_) = {
      static_cast<float>(0.5 + (entree.area.x - xPositionTrouEcran) / largeur),
      static_cast<float>(0.5 + (entree.area.y - yPositionTrouEcran) / hauteur)};
}

}  // namespace lks
