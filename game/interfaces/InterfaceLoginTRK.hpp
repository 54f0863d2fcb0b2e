#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/system/clock.hpp"
#include "shared/interface/rovudaz/I_Conteneur.hpp"
#include "shared/interface/rovudaz/elements/I_Bouton.hpp"
#include "shared/interface/rovudaz/elements/I_ChampTexte.hpp"
#include "shared/interface/rovudaz/elements/I_Image.hpp"
#include "shared/interface/rovudaz/elements/I_Texte.hpp"
#include "shared/outils/reseau/DonneesProtoMZelk.hpp"

namespace lks {

class AnimMath;
class ImageZelk;

// The full-window login screen: log in with a name and password or with Steam, create an account,
// choose the language, mute the sound, see the version and the players online. One instance, built
// on first showing and kept when hidden. The static operations do nothing before it was built, except
// `afficher`.
class InterfaceLoginTRK : public I_Conteneur {
 public:
  enum class TypeAffichage { LOGIN = 0, CREATION_COMPTE = 1, LOGIN_STEAM = 2, SELECTION_LANGUE = 3 };

  // Failure codes that the window answers in its own way.
  static constexpr std::uint8_t PAS_DE_COMPTE = 9;
  static constexpr std::uint8_t MAIL_DUPLIQUE = 11;
  static constexpr double VOLUME_SON_ACTIF = 0.7;
  static constexpr double PERIODE_ONDULATION_MS = 16;
  static constexpr double DUREE_APPARITION_MS = 1500;
  static const std::array<const char*, 7> PHRASES_ACCUEIL;

  static void afficher(bool oui = true);
  static void majNbJoueur(std::int32_t n);
  // Reloads the flag and puts it into the login form's title bar.
  static void majDrapeauSelectionLangue(const std::string& pays);
  static void actualiserDrapeauSelectionLangue(const std::string& pays);
  static void afficherConteneurCreationCompte(const ImageZelk& captcha);
  static void afficherConteneurSelectionLangue(const std::vector<LangueProposee>& langues,
                                               const std::string& langueActive, const std::string& paysActif);
  // The two-factor cookie is not used.
  static void echecAuthentification(std::uint8_t code, const std::string& suggestion, const std::string& cookie2FA);
  // After a successful login: the name in local storage, the password in the secret store.
  static void enregistrerLoginUtilise();

  static InterfaceLoginTRK* instance() { return instance_.get(); }
  // Ends the window with the client that showed it.
  static void detruire();
  // The flag picture of a country text: the part after a first "-", in upper case.
  static std::string adresseDrapeau(const std::string& pays);

  ~InterfaceLoginTRK() override;

  bool estAffiche() const;
  void changerAffichage(TypeAffichage affichage);
  void activationInterface(bool oui);
  void validationLogin();
  void validationCreationCompte();

  TypeAffichage affichageEnCours = TypeAffichage::LOGIN;
  bool mettreFocusSurChampsTexte = false;

  I_Texte phraseAccueil;
  I_Conteneur formulaireLogin;
  I_ChampTexte champLogin;
  I_ChampTexte champMDP;
  I_Bouton boutonLogin;
  I_Bouton boutonCreationCompte;
  I_Conteneur conteneurListeSuggestionsPseudos;
  I_Conteneur conteneurErreurLogin;
  I_Texte champVersion;
  I_Texte champNbJoueur;
  I_Image drapeauSelectionLangue;

  I_Conteneur conteneurSteam;
  I_Conteneur conteneurErreurSteam;
  I_Conteneur conteneurCompteZelk;

  I_Conteneur formulaireCreation;
  I_ChampTexte champPseudoCreation;
  I_ChampTexte champMDPCreation;
  I_ChampTexte champConfirmationMDP;
  I_ChampTexte champMail;
  I_Bouton boutonValiderCreation;
  I_Bouton boutonAnnulerCreation;
  I_Conteneur conteneurErreurCreation;
  I_Conteneur conteneurCaptcha;
  I_Image imageCaptcha;

  I_Conteneur fenetreLangues;
  I_Conteneur conteneurLangues;

  I_Image imageSon;

  std::vector<I_ChampTexte*> listeChampsTexte;
  std::vector<I_Bouton*> listeBoutons;

  // The popup of a failure that has no error area of its own, or of a Steam identity without account.
  I_Conteneur* popup() { return popup_.get(); }

 private:
  InterfaceLoginTRK();
  static inline std::unique_ptr<InterfaceLoginTRK> instance_;

  void construireEntete();
  void construireFormulaireLogin();
  void construireBasDePage();
  void construireBlocsSteamEtCompte();
  void construireFormulaireCreation();
  void construireFenetreLangues();
  void construireBoutonSon();
  void preRemplir();
  void onduler();
  void basculerSon();
  void montrerSuggestions(const std::string& suggestion);
  void ouvrirPopupCreationSteam(const std::string& suggestion);
  void ouvrirPopupErreur(const std::string& texte);
  void fermerPopup();
  void montrerErreur(I_Conteneur& zone, const std::string& texte);

  double debut_;
  platform::TimerId ondulation_;
  std::shared_ptr<AnimMath> apparition_;
  std::unique_ptr<I_Conteneur> popup_;
  // Answers from the secret store may arrive after the window is gone.
  std::shared_ptr<bool> vivant_ = std::make_shared<bool>(true);
};

}  // namespace lks
