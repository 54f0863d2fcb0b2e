#pragma once

#include <functional>
#include <string_view>

#include "platform/dom/node.hpp"

namespace lks {

// The full-screen loading screen over the game while the client comes up: a main and a secondary
// progress text. It closes by itself once allowed to, calling its continuation once. Loading steps
// (the game's binary data) queue on it.
class InterfaceChargementTRK {
 public:
  static void afficher();
  static bool estAffiche();
  static void fermer();
  static void defTexte(std::string_view texte);
  static void defTexteSecondaire(std::string_view texte);
  // The boot keeps the screen up until the language is chosen.
  static void defPeutFinirAuto(bool oui);
  // The continuation runs once, when the screen closes.
  static void finChargement(std::function<void()> continuation);

 private:
  static InterfaceChargementTRK& instance();
  void verifierFin();

  dom::Node ecran_;
  dom::Node texte_;
  dom::Node texteSecondaire_;
  bool peutFinirAuto_ = true;
  bool fermetureDemandee_ = false;
  std::function<void()> fonctionFin_;
};

}  // namespace lks
