#include "shared/interface/rovudaz/elements/I_ImagePixi.hpp"

#include "shared/outils/ErreurZelk.hpp"

namespace lks {
namespace {

struct Moteur {
  scene::SceneViews* vues = nullptr;
  scene::Ticker* ticker = nullptr;
};

Moteur& moteur() {
  static Moteur instance;
  return instance;
}

}  // namespace

void I_ImagePixi::defMoteur(scene::SceneViews* vues, scene::Ticker* ticker) { moteur() = Moteur{vues, ticker}; }

I_ImagePixi::I_ImagePixi(int largeur, int hauteur, bool webgl)
    : largeurImage(largeur), hauteurImage(hauteur), webgl(webgl) {
  ajouterCSS("I_ImagePixi");
  creerAppPixi();
}

I_ImagePixi::~I_ImagePixi() { detruire(); }

void I_ImagePixi::ajouterBoucle(Boucle boucle) {
  if (appPixi && moteur().ticker) boucles_.push_back(moteur().ticker->add(boucle));
  listeFonctionsBoucle.push_back(std::move(boucle));
}

std::optional<std::array<std::uint8_t, 4>> I_ImagePixi::recupPixel(int x, int y) const {
  if (webgl || !presentation_) return std::nullopt;
  return presentation_->pixel(x, y);
}

void I_ImagePixi::detruire() {
  if (appPixi && moteur().vues) moteur().vues->remove(*appPixi);  // its end signal forgets it
  oublierVue();
}

void I_ImagePixi::creerAppPixi() {
  detruire();
  if (!moteur().vues || !moteur().ticker) throw ErreurZelk("Vue de scène sans moteur de rendu");
  surface_ = dom::Node::create("canvas");
  surface_.setNumber("width", largeurImage);
  surface_.setNumber("height", hauteurImage);
  elementHTML.append(surface_);
  auto presentation = std::make_unique<PresentationVue>(elementHTML, surface_);
  presentation_ = presentation.get();
  appPixi = &moteur().vues->add(largeurImage, hauteurImage, std::move(presentation));
  scene = &appPixi->stage();
  abonnementFin_ = appPixi->destroyed.connect([this] { oublierVue(); });
  for (const Boucle& boucle : listeFonctionsBoucle) boucles_.push_back(moteur().ticker->add(boucle));
}

// The view is gone (destroyed here, or freed by the views after the holder left the document).
void I_ImagePixi::oublierVue() {
  if (moteur().ticker) {
    for (std::size_t id : boucles_) moteur().ticker->remove(id);
  }
  boucles_.clear();
  if (surface_) surface_.detach();
  surface_ = dom::Node();
  appPixi = nullptr;
  scene = nullptr;
  presentation_ = nullptr;
}

}  // namespace lks
