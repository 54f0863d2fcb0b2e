/*
 * Shows either a picture from an address or a rendering of a scene object. For a scene object,
 * chargerImage walks its tree, subscribes to each still-loading texture base, and draws only when
 * the last one has loaded or failed; desabonner drops those subscriptions whenever a load is
 * replaced, finished or the widget is destroyed.
 */
#include "shared/interface/rovudaz/elements/I_Image.hpp"

#include <algorithm>

#include "platform/scene/sprite.hpp"
#include "shared/interface/UtilHTML.hpp"
#include "shared/interface/rovudaz/MoteurScene.hpp"
#include "shared/interface/rovudaz/elements/AffichageImage.hpp"
#include "shared/outils/ErreurZelk.hpp"

namespace lks {

I_Image::I_Image(std::optional<std::string_view> source, std::optional<std::string_view> domaine)
    : I_Element("img"), image(elementHTML) {
  ajouterCSS("I_Image");
  defCSS("background-color", "transparent");
  // The page's load and error events go to the callbacks set by finChargement and
  // erreurChargement.
  ecouter(image, "load", [this](dom::Event&) {
    if (fonctionFin_) fonctionFin_();
  });
  ecouter(image, "error", [this](dom::Event&) {
    if (fonctionErreur_) fonctionErreur_();
  });
  if (source) chargerImage(domaine ? std::string(*domaine) + std::string(*source) : std::string(*source));
}

I_Image& I_Image::chargerImage(std::string_view source) {
  const bool adresseComplete = source.find("://") != std::string_view::npos;
  // A source without "://" is relative and gets BASE_IMAGE in front; a full address is used as
  // given.
  image.setString("src", adresseComplete ? std::string(source) : BASE_IMAGE + std::string(source));
  return *this;
}

I_Image::~I_Image() { desabonner(); }

I_Image& I_Image::chargerImageCanevas(const dom::Node& canevas) {
  copierCanevas(image, canevas);
  return *this;
}

I_Image& I_Image::chargerImage(scene::Container& objet) {
  // Throws ErreurZelk if the application has not given a renderer to MoteurScene.
  if (!MoteurScene::instance().rendu) throw ErreurZelk("Image de scène sans moteur de rendu");
  // A previous scene load still waiting is abandoned: its subscriptions go and its list is
  // emptied.
  desabonner();
  clipEnChargement = &objet;
  listeSpriteEnChargement.clear();
  attendre(objet);
  // Nothing loading means the picture can be drawn right away.
  if (listeSpriteEnChargement.empty()) dessinerClip();
  return *this;
}

// Every sprite below whose picture is still on its way, each picture once.
void I_Image::attendre(scene::Container& noeud) {
  if (const auto* sprite = dynamic_cast<const scene::Sprite*>(&noeud); sprite && sprite->texture()) {
    scene::BaseTexture& base = sprite->texture()->base();
    const bool dejaAttendue = std::any_of(listeSpriteEnChargement.begin(), listeSpriteEnChargement.end(),
                                          [&](const auto& t) { return t.get() == &base; });
    if (base.state() == scene::BaseTexture::State::Loading && !dejaAttendue) {
      const auto& texture = sprite->texture()->sharedBase();
      listeSpriteEnChargement.push_back(texture);
      scene::BaseTexture* attendue = texture.get();
      // Failure counts as arrival too, so one broken picture does not hold back the drawing.
      abonnements_.push_back({texture, texture->loaded.connect([this, attendue] { textureArrivee(attendue); }),
                              texture->failed.connect([this, attendue](const std::string&) { textureArrivee(attendue); })});
    }
  }
  for (const auto& enfant : noeud.children()) attendre(*enfant);
}

void I_Image::textureArrivee(const scene::BaseTexture* texture) {
  auto& liste = listeSpriteEnChargement;
  const auto it = std::find_if(liste.begin(), liste.end(), [&](const auto& t) { return t.get() == texture; });
  // A texture not in the list, such as one already counted, is ignored.
  if (it == liste.end()) return;
  liste.erase(it);
  if (liste.empty() && clipEnChargement) dessinerClip();
}

void I_Image::dessinerClip() {
  scene::Container& clip = *clipEnChargement;
  // The pending clip is cleared and signals dropped before rendering, so no late signal can draw
  // it again.
  clipEnChargement = nullptr;
  desabonner();
  afficherPixmap(image, UtilHTML::exporterDisplayObjectVersCanvas(*MoteurScene::instance().rendu, clip));
}

void I_Image::desabonner() {
  for (auto& abonnement : abonnements_) {
    abonnement.texture->loaded.disconnect(abonnement.charge);
    abonnement.texture->failed.disconnect(abonnement.echec);
  }
  abonnements_.clear();
}

I_Image& I_Image::finChargement(Action fonction) {
  fonctionFin_ = std::move(fonction);
  return *this;
}

I_Image& I_Image::erreurChargement(Action fonction) {
  fonctionErreur_ = std::move(fonction);
  return *this;
}

}  // namespace lks
