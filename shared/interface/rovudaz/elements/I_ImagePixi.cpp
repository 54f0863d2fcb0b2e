/*
 * Wraps one scene view from MoteurScene's views in an HTML canvas. creerAppPixi builds the canvas
 * and presenter, registers the view and subscribes its ticker loops. oublierVue drops every
 * pointer and listener once the view ends, whether through detruire or through the views' end
 * signal. Loops are also kept in listeFonctionsBoucle, so each re-creation subscribes them again.
 */
#include "shared/interface/rovudaz/elements/I_ImagePixi.hpp"

#include "shared/interface/rovudaz/MoteurScene.hpp"
#include "shared/outils/ErreurZelk.hpp"

namespace lks {

I_ImagePixi::I_ImagePixi(int largeur, int hauteur, bool webgl)
    : largeurImage(largeur), hauteurImage(hauteur), webgl(webgl) {
  ajouterCSS("I_ImagePixi");
  creerAppPixi();
}

I_ImagePixi::~I_ImagePixi() { detruire(); }

void I_ImagePixi::ajouterBoucle(Boucle boucle) {
  // With a live view the loop starts now; it is kept either way for later views.
  if (appPixi && MoteurScene::instance().ticker) boucles_.push_back(MoteurScene::instance().ticker->add(boucle));
  listeFonctionsBoucle.push_back(std::move(boucle));
}

std::optional<std::array<std::uint8_t, 4>> I_ImagePixi::recupPixel(int x, int y) const {
  if (webgl || !presentation_) return std::nullopt;
  return presentation_->pixel(x, y);
}

void I_ImagePixi::detruire() {
  if (appPixi && MoteurScene::instance().vues) MoteurScene::instance().vues->remove(*appPixi);  // its end signal forgets it
  oublierVue();
}

void I_ImagePixi::creerAppPixi() {
  detruire();
  // Checked after detruire, so a failed re-creation leaves no view behind.
  if (!MoteurScene::instance().vues || !MoteurScene::instance().ticker) throw ErreurZelk("Vue de scène sans moteur de rendu");
  surface_ = dom::Node::create("canvas");
  surface_.setNumber("width", largeurImage);
  surface_.setNumber("height", hauteurImage);
  elementHTML.append(surface_);
  auto presentation = std::make_unique<PresentationVue>(elementHTML, surface_);
  presentation_ = presentation.get();
  // The presenter moves to the views; presentation_ is only a borrowed pointer, cleared with the
  // view.
  appPixi = &MoteurScene::instance().vues->add(largeurImage, hauteurImage, std::move(presentation));
  scene = &appPixi->stage();
  abonnementFin_ = appPixi->destroyed.connect([this] { oublierVue(); });
  for (const Boucle& boucle : listeFonctionsBoucle) boucles_.push_back(MoteurScene::instance().ticker->add(boucle));
}

// The view is gone (destroyed here, or freed by the views after the holder left the document).
void I_ImagePixi::oublierVue() {
  if (MoteurScene::instance().ticker) {
    for (std::size_t id : boucles_) MoteurScene::instance().ticker->remove(id);
  }
  boucles_.clear();
  if (surface_) surface_.detach();
  surface_ = dom::Node();
  appPixi = nullptr;
  scene = nullptr;
  presentation_ = nullptr;
}

}  // namespace lks
