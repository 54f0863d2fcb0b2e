#include "game/interfaces/InterfaceChargementTRK.hpp"

#include <string>
#include <utility>

#include "platform/system/clock.hpp"
#include "platform/system/guard.hpp"

namespace lks {
namespace {

constexpr const char* kCouleurTrait = "#7BBD40";

dom::Node trait() {
  auto ligne = dom::Node::create("div");
  ligne.setStyle("width", "100%");
  ligne.setStyle("height", "2px");
  ligne.setStyle("background-color", kCouleurTrait);
  return ligne;
}

}  // namespace

InterfaceChargementTRK& InterfaceChargementTRK::instance() {
  static InterfaceChargementTRK ecran;
  return ecran;
}

void InterfaceChargementTRK::afficher() {
  auto& ecran = instance();
  if (!ecran.ecran_) {
    ecran.ecran_ = dom::Node::create("div");
    for (const auto& [propriete, valeur] : {std::pair{"position", "absolute"}, {"left", "0"}, {"top", "0"},
                                            {"width", "100%"}, {"height", "100%"}, {"z-index", "100"},
                                            {"background-color", "#111111"}, {"display", "flex"},
                                            {"flex-direction", "column"}, {"align-items", "center"},
                                            {"justify-content", "center"}}) {
      ecran.ecran_.setStyle(propriete, valeur);
    }
    ecran.texte_ = dom::Node::create("div");
    ecran.texte_.setStyle("font-family", "police-nom, Verdana, sans-serif");
    ecran.texte_.setStyle("color", kCouleurTrait);
    ecran.texte_.setStyle("margin-top", "1em");
    ecran.texte_.setStyle("height", "1em");
    ecran.texteSecondaire_ = dom::Node::create("div");
    ecran.texteSecondaire_.setStyle("font-size", "0.8em");
    ecran.texteSecondaire_.setStyle("color", "#488fbd");
    ecran.texteSecondaire_.setStyle("margin-top", "0.6em");
    ecran.texteSecondaire_.setStyle("height", "0.8em");
    ecran.ecran_.append(trait());
    ecran.ecran_.append(trait());
    ecran.ecran_.append(ecran.texte_);
    ecran.ecran_.append(ecran.texteSecondaire_);
  }
  ecran.fermetureDemandee_ = false;
  ecran.fonctionFin_ = nullptr;
  ecran.texte_.setText("");
  ecran.texteSecondaire_.setText("");
  dom::Node::body().append(ecran.ecran_);
}

bool InterfaceChargementTRK::estAffiche() {
  const auto& ecran = instance().ecran_;
  return ecran && ecran.parent();
}

void InterfaceChargementTRK::fermer() {
  if (instance().ecran_) instance().ecran_.detach();
}

void InterfaceChargementTRK::defTexte(std::string_view texte) {
  if (instance().texte_) instance().texte_.setText("⚙️ " + std::string(texte));
}

void InterfaceChargementTRK::defTexteSecondaire(std::string_view texte) {
  if (instance().texteSecondaire_) instance().texteSecondaire_.setText(texte);
}

void InterfaceChargementTRK::defPeutFinirAuto(bool oui) {
  instance().peutFinirAuto_ = oui;
  instance().verifierFin();
}

void InterfaceChargementTRK::finChargement(std::function<void()> continuation) {
  instance().fonctionFin_ = std::move(continuation);
  instance().verifierFin();
}

void InterfaceChargementTRK::verifierFin() {
  if (!peutFinirAuto_ || fermetureDemandee_ || !estAffiche()) return;
  fermetureDemandee_ = true;
  // Closes on the next turn of the event loop, as the screen's frame step would.
  platform::setTimeout(0, [this] {
    platform::guarded("fin du chargement", [this] {
      // Closed meanwhile by someone else (the end of the connection, the end of the client): the
      // continuation belongs to what is gone.
      if (!estAffiche()) return;
      fermer();
      if (auto fin = std::exchange(fonctionFin_, nullptr)) fin();
    });
  });
}

}  // namespace lks
