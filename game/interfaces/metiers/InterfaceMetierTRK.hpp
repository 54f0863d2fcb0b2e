#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "shared/interface/rovudaz/I_Conteneur.hpp"

namespace lks {

class MsgZelk;
class ProtoMZelk;

// The jobs window: the player's main and secondary jobs, and the lists to choose them from. The server
// sends it after every change; the client only sends the choices.
class InterfaceMetierTRK {
 public:
  struct Metier {
    std::uint8_t id = 0;
    std::uint16_t competence1 = 0;
    std::uint16_t competence2 = 0;
  };
  enum class Mode { APERCU, LISTE_PRINCIPAL, LISTE_SECONDAIRE };

  static void initialisationPaquets(ProtoMZelk& protocole);
  static void afficher(MsgZelk& message);
  static void fermer();
  static InterfaceMetierTRK* instance() { return instance_.get(); }
  // Only a fresh start of tests and tools forgets the window.
  static void detruire() { instance_.reset(); }

  InterfaceMetierTRK(const InterfaceMetierTRK&) = delete;
  InterfaceMetierTRK& operator=(const InterfaceMetierTRK&) = delete;

  void afficherListe(Mode mode);
  // The title bar's button: closes the window from the overview, goes back to it from a list.
  void boutonTitre();

  I_Conteneur& fenetre() { return fenetre_; }
  I_Conteneur& contenu() { return *contenu_; }
  Mode mode() const { return mode_; }
  const std::vector<Metier>& metiers() const { return metiers_; }

 private:
  struct Etat {
    std::vector<Metier> metiers;
    std::uint16_t principal = 0;
    bool secondaireDebloque = false;
    std::uint16_t secondaire = 0;
    std::uint16_t competenceSecondaire = 0;
  };

  InterfaceMetierTRK();
  void majInterface(Etat etat);
  const Metier* trouver(std::uint16_t id) const;
  void dessinerApercu();
  void dessinerListePrincipal();
  void dessinerListeSecondaire();
  I_Conteneur& creerVignetteMetier(I_Conteneur& parent, const Metier* metier, bool secondaire, bool avecCompetences);

  static inline std::unique_ptr<InterfaceMetierTRK> instance_;

  I_Conteneur fenetre_{"colonne"};
  I_Conteneur* contenu_ = nullptr;
  std::vector<Metier> metiers_;
  const Metier* metierPrincipal_ = nullptr;
  const Metier* metierSecondaire_ = nullptr;
  bool metierSecondaireDebloque_ = false;
  std::uint16_t competenceSecondaire_ = 0;
  Mode mode_ = Mode::APERCU;
};

}  // namespace lks
