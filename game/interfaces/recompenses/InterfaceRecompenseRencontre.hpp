#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "shared/interface/rovudaz/I_Conteneur.hpp"

namespace lks {

class I_Bouton;
class MsgZelk;
class ProtoMZelk;

// The gift chest: the player picks one gift out of those offered and validates the choice.
class InterfaceRecompenseRencontre {
 public:
  struct Cadeau {
    std::int32_t identifiant = 0;
    std::int32_t categorie = 0;
  };

  static void initialisationPaquets(ProtoMZelk& protocole);
  static void afficher(MsgZelk& message);
  static void fermer();
  static InterfaceRecompenseRencontre* instance() { return instance_.get(); }
  // Only a fresh start of tests and tools forgets the window.
  static void detruire() { instance_.reset(); }

  InterfaceRecompenseRencontre(const InterfaceRecompenseRencontre&) = delete;
  InterfaceRecompenseRencontre& operator=(const InterfaceRecompenseRencontre&) = delete;

  // Sends the selected gift and closes; nothing without a selection.
  void clicBoutonValider();
  // Selects that gift's card, or unselects it when it was the selected one.
  void cliquerCadeau(std::size_t position);

  I_Conteneur& fenetre() { return fenetre_; }
  I_Conteneur& carte(std::size_t position) { return *cartes_.at(position); }
  I_Bouton& boutonValider() { return *boutonValider_; }
  std::optional<std::size_t> selection() const { return selection_; }

 private:
  InterfaceRecompenseRencontre() = default;
  void remplir(std::int32_t coffre, const std::vector<Cadeau>& cadeaux);
  void styleCarte(std::size_t position, bool choisie);

  static inline std::unique_ptr<InterfaceRecompenseRencontre> instance_;

  I_Conteneur fenetre_{"colonne"};
  std::vector<I_Conteneur*> cartes_;
  I_Bouton* boutonValider_ = nullptr;
  std::int32_t coffre_ = 0;
  std::vector<Cadeau> cadeaux_;
  std::optional<std::size_t> selection_;
};

}  // namespace lks
