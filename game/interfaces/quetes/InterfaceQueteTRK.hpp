#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "game/_monde/_mobile/MobileTRK.hpp"
#include "game/interfaces/quetes/FlechesQuete.hpp"
#include "game/interfaces/quetes/Objectif.hpp"
#include "shared/outils/affichage/animation/ClipAnim.hpp"
#include "platform/scene/container.hpp"
#include "shared/interface/rovudaz/I_Conteneur.hpp"
#include "shared/outils/affichage/animation/Mouvement.hpp"

namespace lks {

class MsgZelk;
class ProtoMZelk;

// The quest panel at the top right: the objectives the server gives, each change shown one at a time,
// 500 ms apart, and never under the loading screen; an arrow guides to the first objective that has a
// place in the world. The client core steps it once a frame.
class InterfaceQueteTRK {
 public:
  static constexpr double INTERVALLE_CHANGEMENT_MS = 500;
  static constexpr double DUREE_GLISSEMENT_MS = 1500;
  static constexpr double DUREE_VALIDATION_MS = 500;
  static constexpr double DUREE_NOTIFICATION_MS = 4000;
  static constexpr double LIMITE_FLECHE_APLAT_DEPART = 160000;
  static constexpr int CODE_FX_FLECHE_INTERFACE = 87;
  enum ModeFleche { SANS_FLECHE = 0, FLECHE_ECRAN = 1, FLECHE_APLAT = 2 };

  // The panel the client core steps (the one shown, or a stand-in of tests).
  static inline InterfaceQueteTRK* instance = nullptr;

  static void initialisationPaquets(ProtoMZelk& protocole);
  // Creates the panel on first use and puts it on the interface layer.
  static void afficher();
  static bool estAfficher();
  // Only a fresh start of tests and tools forgets the panel.
  static void detruire();

  InterfaceQueteTRK();
  virtual ~InterfaceQueteTRK();
  InterfaceQueteTRK(const InterfaceQueteTRK&) = delete;
  InterfaceQueteTRK& operator=(const InterfaceQueteTRK&) = delete;

  // temps: the wall clock in ms; delta: the frame in 60 Hz frames.
  virtual void boucle(double temps, double delta);
  void ajouterObjectif(DonneesObjectif donnees);
  void supprimerObjectif(std::int32_t identifiant);
  void validerObjectif(std::int32_t identifiant);
  void resetAffichage();

  I_Conteneur& panneau() { return panneau_; }
  std::size_t changementsEnAttente() const { return listeChangement_.size(); }
  const std::map<std::int32_t, std::shared_ptr<Objectif>>& indexObjectif() const { return indexObjectif_; }
  // The rows on screen, top first.
  std::vector<Objectif*> lignes() const;
  const Objectif* marqueurObjectif() const { return marqueur_.get(); }
  ModeFleche modeFleche() const { return modeFleche_; }
  double limiteFlecheAplat() const { return limiteFlecheAplat_; }
  FlecheEcran* flecheEcran() const { return flecheEcran_.get(); }
  FlecheAplat* flecheAplat() const { return flecheAplat_.get(); }
  ClipAnim* clipFlecheInterface() const { return clipFlecheInterface_.get(); }

 private:
  struct Animation {
    double debut = -1;  // set on its first step
    double duree = 0;
    Mouvement::Fonction courbe = nullptr;
    std::function<void(double progression)> pas;  // eased, from 0 to 1
    std::function<void()> fin;
  };
  // A node owned by the world or the skill bar (an arrow placed there, the followed mobile), which may
  // be freed with them at any time.
  template <typename T>
  struct NoeudSuivi {
    T* noeud = nullptr;
    std::weak_ptr<const void> vie;
    T* get() const { return vie.expired() ? nullptr : noeud; }
    void suivre(T* n) {
      noeud = n;
      vie = n ? n->lifetime() : std::weak_ptr<const void>{};
    }
    // Takes a placed node out of its parent, which frees it.
    void retirer() {
      if (T* n = get(); n && n->parent()) n->parent()->removeChild(*n);
      suivre(nullptr);
    }
  };

  void appliquerChangement();
  void insererLigne(const std::shared_ptr<Objectif>& objectif);
  void retirerLigne(const Objectif& objectif);
  void oublierMarqueur(const Objectif& objectif);
  void majFleches(double temps, double delta);
  void afficherFlecheInterface();
  void animer(double duree, Mouvement::Fonction courbe, std::function<void(double)> pas, std::function<void()> fin = nullptr);

  static inline std::unique_ptr<InterfaceQueteTRK> panneauAffiche_;

  I_Conteneur panneau_{"colonne"};
  I_Conteneur cadre_;
  std::deque<std::function<void()>> listeChangement_;
  std::map<std::int32_t, std::shared_ptr<Objectif>> indexObjectif_;
  std::vector<std::shared_ptr<Objectif>> lignes_;  // top first, with those sliding out
  std::vector<Animation> listeAnim_;
  double prochaineBoucle_ = 0;
  double rayonEcran_ = 0;
  ModeFleche modeFleche_ = SANS_FLECHE;
  double limiteFlecheAplat_ = LIMITE_FLECHE_APLAT_DEPART;
  std::shared_ptr<Objectif> marqueur_;
  NoeudSuivi<MobileTRK> mobileCible_;
  NoeudSuivi<FlecheEcran> flecheEcran_;
  NoeudSuivi<FlecheAplat> flecheAplat_;
  NoeudSuivi<ClipAnim> clipFlecheInterface_;
};

}  // namespace lks
