#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "shared/interface/rovudaz/I_Conteneur.hpp"

namespace lks {

class I_Bouton;
class I_Texte;
class MsgZelk;
class ProtoMZelk;

// The talents window: the trees of one kind (a tab per kind), each of six tiers in four columns where
// the two tiers of a column are alternatives, the player's level and experience, and the selected
// talent with the button that buys it. The server decides everything; each answer redraws the window.
class InterfaceTalents {
 public:
  static constexpr int NOMBRE_PALIERS = 6;
  static constexpr int NOMBRE_TYPES = 3;
  enum TypeArbre : std::uint8_t { ARMES = 0, COMPETENCES = 1, SOURIS = 2 };

  struct Talent {
    std::uint16_t code = 0;
    std::uint16_t arbre = 0;
    int palier = 0;  // 1 to 6
    bool possede = false;
    bool deblocable = false;
  };

  static void initialisationPaquets(ProtoMZelk& protocole);
  static void afficher(MsgZelk& message);
  static InterfaceTalents* instance() { return instance_.get(); }
  // Only a fresh start of tests and tools forgets the window.
  static void detruire() { instance_.reset(); }
  // Tier 1 to 6: 1, 2, 2, 3, 4, 4; nothing for the alternative of a tier already owned.
  static int prixPalier(int palier, bool alternativePossedee);

  InterfaceTalents(const InterfaceTalents&) = delete;
  InterfaceTalents& operator=(const InterfaceTalents&) = delete;

  void cliquerOnglet(std::uint8_t type);
  void cliquerPalier(std::uint16_t arbre, int palier);
  void clicObtenir();

  I_Conteneur& fenetre() { return fenetre_; }
  I_Conteneur& listeArbres() { return *listeArbres_; }
  I_Conteneur& onglet(int type) { return *onglets_.at(type); }
  // The tier's box, or null when that tree has no such tier.
  I_Conteneur* palier(std::uint16_t arbre, int palier);
  I_Conteneur& description() { return *description_; }
  I_Bouton* boutonObtenir() { return boutonObtenir_; }
  I_Texte& texteNiveau() { return *texteNiveau_; }
  I_Texte& texteExperience() { return *texteExperience_; }
  I_Conteneur& remplissageExperience() { return *remplissage_; }
  I_Texte& textePoints() { return *textePoints_; }
  int typeArbresEnCours() const { return typeArbresEnCours_; }

 private:
  struct Arbre {
    std::uint16_t id = 0;
    std::vector<std::uint16_t> talents;  // by tier, the first six
  };
  struct Message {
    std::uint8_t type = 0;
    std::uint16_t talentSelectionne = 0;
    std::vector<Arbre> arbres;
    std::map<std::uint16_t, Talent> talents;
    std::uint16_t points = 0, niveau = 0;
    std::int32_t experience = 0, experienceRequise = 0;
  };

  InterfaceTalents();
  void remplir(Message message);
  void construireArbres();
  void majApparenceTalent(const Talent& talent);
  void majDescription();
  const Talent* talentDuPalier(std::uint16_t arbre, int palier) const;

  static inline std::unique_ptr<InterfaceTalents> instance_;

  I_Conteneur fenetre_{"ligne"};
  std::array<I_Conteneur*, NOMBRE_TYPES> onglets_{};
  I_Conteneur* listeArbres_ = nullptr;
  I_Texte* texteNiveau_ = nullptr;
  I_Texte* texteExperience_ = nullptr;
  I_Conteneur* remplissage_ = nullptr;
  I_Texte* textePoints_ = nullptr;
  I_Conteneur* description_ = nullptr;
  I_Bouton* boutonObtenir_ = nullptr;

  int typeArbresEnCours_ = -1;
  std::vector<Arbre> arbres_;
  std::map<std::uint16_t, Talent> talents_;
  std::map<std::uint16_t, std::array<I_Conteneur*, NOMBRE_PALIERS>> paliers_;
  std::uint16_t talentEnCours_ = 0;
  std::uint16_t pointsADepenser_ = 0;
  std::uint16_t niveau_ = 0;
  std::int32_t experienceEnCours_ = 0, experienceRequise_ = 0;
};

}  // namespace lks
