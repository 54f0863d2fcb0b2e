#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/interfaces/objets/CaseObjetTRK.hpp"
#include "game/interfaces/trade/SelecteurObjetsTradeTRK.hpp"
#include "platform/system/clock.hpp"
#include "shared/interface/rovudaz/I_Conteneur.hpp"
#include "shared/interface/rovudaz/elements/I_Bouton.hpp"
#include "shared/interface/rovudaz/elements/I_Texte.hpp"

namespace lks {

class MsgZelk;
class ProtoMZelk;

// The trade window: the local player's offered items on the left, the other player's on the right,
// the session's status and the completion countdown in the middle. The server owns the session and
// the items; the window shows what it is sent and sends the player's choices. The session's fields
// are class-wide: they outlive a closed window until the next session replaces them.
class InterfaceTradeTRK : public I_Conteneur {
 public:
  enum class Cote { MOI, AUTRE };

  static constexpr int TAILLE_CASE = 70;
  static constexpr int DUREE_COMPTE_A_REBOURS = 3;
  static constexpr const char* COULEUR_ATTENTE = "#FFA500";
  static constexpr const char* COULEUR_UN_ACCEPTE = "#FFD700";
  static constexpr const char* COULEUR_TOUS_ACCEPTE = "#00FF00";

  static inline std::optional<std::int32_t> currentSessionId;
  static inline std::int32_t sessionRequesterId = 0;
  static inline std::int32_t sessionTargetId = 0;
  static inline std::vector<ObjetInventaireTRK> playerInventory;
  static inline int countdownRemaining = 0;
  static inline std::optional<platform::TimerId> countdownInterval;

  // The request notification and the four trade messages.
  static void initialisationPaquets(ProtoMZelk& protocole);

  // With true, reads the whole session record first, then opens or refreshes the window; a new
  // session empties both sides. With false, removes the window and stops the countdown.
  static void afficher(bool oui, MsgZelk* message = nullptr);
  static void receptionAjoutObjet(MsgZelk& message);
  static void startCountdown(int secondes);
  static void stopCountdown();
  static void openInventorySelector();
  // Puts an item on the local side and tells the server when a session is known.
  static void addItemToTrade(std::uint16_t itemId, std::int32_t iconId, const std::string& name, std::uint8_t quantity);
  // Shows, changes (quantity above 0) or removes (quantity 0) an item on one side.
  static void renderTradeItem(const ObjetInventaireTRK& objet, Cote cote);
  static void updateTradeValues();
  static bool estAffiche();
  static InterfaceTradeTRK* instance() { return instance_.get(); }
  // Ends the window and forgets the session (a fresh start of tests and tools).
  static void detruire();

  I_Conteneur grilleMoi;
  I_Conteneur grilleAutre;
  I_Conteneur boutonAjout;
  I_Texte valeurMoi;
  I_Texte valeurAutre;
  I_Texte statut;
  I_Texte compteARebours;
  I_Bouton boutonAccepter;
  I_Bouton boutonRefuser;
  std::vector<std::unique_ptr<CaseObjetTRK>> casesMoi;
  std::vector<std::unique_ptr<CaseObjetTRK>> casesAutre;
  std::unique_ptr<SelecteurObjetsTradeTRK> selecteur;

 private:
  InterfaceTradeTRK();
  I_Conteneur& construirePanneau(const std::string& titre, I_Conteneur& grille, I_Texte& valeur);
  void construireCentre(I_Conteneur& centre);
  void afficherStatut(bool moiAccepte, bool autreAccepte, bool finalisation);
  void viderCases();
  void retirerCase(Cote cote, std::uint16_t identifiant);
  std::vector<std::unique_ptr<CaseObjetTRK>>& cases(Cote cote) { return cote == Cote::MOI ? casesMoi : casesAutre; }
  static std::int32_t joueurLocal();

  static inline std::unique_ptr<InterfaceTradeTRK> instance_;
};

}  // namespace lks
