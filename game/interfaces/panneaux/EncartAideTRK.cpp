/*
 * Keeps one lazily created help insert that shows either a caller's widget or a text, remembering
 * which in contenu_. Every afficher first clears the previous content through montrer, and each
 * fermer given a content compares it with what is shown before removing anything.
 */
#include "game/interfaces/panneaux/EncartAideTRK.hpp"

#include <utility>

#include "game/_lksTrek/LKSTrek.hpp"
#include "shared/interface/rovudaz/elements/I_Texte.hpp"

namespace lks {

EncartAideTRK::EncartAideTRK() {
  encart_.etirerDansParent(std::nullopt, "0.5em", std::nullopt, "0.5em");
  encart_.afficherFondUni("#000000DD");
  encart_.defLargeurMin("8em").defLargeurMax("15em");
  encart_.defCSS("border", "2px solid #ffd74f");
}

EncartAideTRK& EncartAideTRK::recup() {
  if (!instance_) instance_.reset(new EncartAideTRK());
  return *instance_;
}

void EncartAideTRK::afficher(I_Element& widget) {
  auto& encart = recup();
  encart.montrer(&widget);
  encart.encart_.ajouterElement(widget);
  encart.widget_ = &widget;
}

void EncartAideTRK::afficher(const std::string& texte) {
  auto& encart = recup();
  encart.montrer(texte);
  // Unlike a widget, this text field is not recorded in widget_, so retirer only takes it away
  // through vider.
  auto& champ = encart.encart_.creer<I_Texte>(texte);
  champ.defAlignement("center").multiligne();
  encart.encart_.ajouterElement(champ);
}

void EncartAideTRK::montrer(Contenu contenu) {
  retirer();
  contenu_ = std::move(contenu);
  LKSTrek::ajouterInterface(encart_);
}

void EncartAideTRK::retirer() {
  // A widget shown here belongs to its caller: it leaves the insert, it is not destroyed.
  if (widget_) std::exchange(widget_, nullptr)->elementHTML.detach();
  encart_.vider();
  encart_.retirer();
  contenu_ = std::monostate{};
}

void EncartAideTRK::fermer() {
  if (instance_) instance_->retirer();
}

void EncartAideTRK::fermer(const I_Element& widget) {
  // Variant equality matches the alternative and its value, so a widget pointer never equals a
  // text, and another widget's pointer leaves the insert alone.
  if (instance_ && instance_->contenu_ == Contenu(&widget)) instance_->retirer();
}

void EncartAideTRK::fermer(const std::string& texte) {
  if (instance_ && instance_->contenu_ == Contenu(texte)) instance_->retirer();
}

bool EncartAideTRK::estAffiche() const { return !std::holds_alternative<std::monostate>(contenu_); }

}  // namespace lks
