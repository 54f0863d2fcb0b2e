/*
 * Builds the title screen's login page once, as one full-screen container kept in a static owner.
 * It holds a login form, a Steam block paired with an account block, an account-creation form with
 * the server's captcha picture, a language list and a sound button. changerAffichage hides all of
 * these and shows the group for one mode, recording that mode in affichageEnCours, which later
 * decides where a server failure appears. Player actions become server messages through
 * envoyerAuServeur. The static entry points bring back the server's answers: captcha, language
 * list, authentication failure and player count. A saved name and password pre-fill the form, and
 * enregistrerLoginUtilise stores them again after use.
 */
#include "game/interfaces/InterfaceLoginTRK.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <random>

#include "game/_lksTrek/CacheLocalTRK.hpp"
#include "game/_lksTrek/ConfigTRK.hpp"
#include "game/_lksTrek/LKSTrek.hpp"
#include "game/_lksTrek/OptionsTRK.hpp"
#include "game/_lksTrek/Steamlark.hpp"
#include "game/interfaces/CoffreSecretTRK.hpp"
#include "shared/interface/rovudaz/Rovudaz.hpp"
#include "shared/outils/ImageZelk.hpp"
#include "shared/outils/TradZelk.hpp"
#include "shared/outils/affichage/animation/AnimMath.hpp"
#include "shared/outils/auth/CryptUtil.hpp"
#include "shared/outils/auth/InfoJoueurPrincipal.hpp"
#include "shared/outils/auth/OutilsAuthentification.hpp"
#include "shared/outils/divers/CacheLocalZelk.hpp"
#include "shared/outils/reseau/ProtoMZelk.hpp"
#include "shared/outils/son/MoteurSon.hpp"

namespace lks {

const std::array<const char*, 7> InterfaceLoginTRK::PHRASES_ACCUEIL = {
    "Made with 1% cheese!",  "Made with 6$ and bag of chips!", "LAB RATS EVERYWHERE!!!", "Make LKST, great again!",
    "Squeak responsibly!", "Now with 20% more whiskers!",       "No cats were harmed!"};

namespace {

constexpr const char* kRougeErreur = "#F00";

// Hiding uses display none, so a hidden block takes up no space; showing always sets flex,
// whatever display the element had before.
void montrer(I_Element& element, bool oui) { element.defCSS("display", oui ? "flex" : "none"); }

std::string phraseAuHasard() {
  // Seeded once per process from random_device and shared by every call.
  static std::mt19937 hasard{std::random_device{}()};
  // The bounds are inclusive: 0 to size − 1, so 0 to 6 for seven phrases.
  std::uniform_int_distribution<std::size_t> tirage(0, InterfaceLoginTRK::PHRASES_ACCUEIL.size() - 1);
  return InterfaceLoginTRK::PHRASES_ACCUEIL[tirage(hasard)];
}

// A form field at full width and at least 10 em, with its translated placeholder.
void preparerChamp(I_ChampTexte& champ, const char* aide) {
  champ.defLargeurMin("10em").defLargeur("100%");
  TradZelk::definirTraduction(champ.champ, aide, "placeholder");
}

void preparerBouton(I_Bouton& bouton, const std::string& texte, I_Element::ActionClique clique) {
  bouton.defLargeurMin("10em").defLargeur("100%");
  // A button built without a text node gets an empty one first, so the translation has a field to
  // write into.
  if (!bouton.champ) bouton.defTexte("");
  TradZelk::definirTraduction(bouton.champ, texte);
  bouton.defClique(std::move(clique));
}

// A red, centred error area, hidden until used.
void preparerZoneErreur(I_Conteneur& zone) {
  auto& texte = zone.creer<I_Texte>();
  texte.defCouleur(kRougeErreur).defAlignement("center").multiligne();
  texte.defLargeur("100%");
  zone.ajouterElement(texte);
  montrer(zone, false);
}

void envoyerAuServeur(MsgZelk&& message) {
  // Without a connection the client is on its way to the disconnection notice: nothing to add here.
  if (ModuleZelk::instance && ModuleZelk::instance->estConnecte()) ModuleZelk::instance->envoyer(message);
}

}  // namespace

// The build order sets the order of the children in the page.
InterfaceLoginTRK::InterfaceLoginTRK()
    : phraseAccueil(phraseAuHasard()), debut_(platform::nowMs()) {
  defLargeur("100%").defHauteur("100%");
  alignementEnfants("center");
  justifierEnfants("flex-start");
  defCSS("background-image", "url(\"" + LKSTrek::recupImageDistance("interface/intro/herbe.png") + "\"), url(\"" +
                                 LKSTrek::recupImageDistance("interface/intro/fond.jpg") + "\")");
  defCSS("background-repeat", "no-repeat");
  defCSS("background-position", "center");

  construireEntete();
  construireFormulaireLogin();
  construireBasDePage();
  construireBlocsSteamEtCompte();
  construireFormulaireCreation();
  construireFenetreLangues();
  construireBoutonSon();

  // These lists are filled after every build step; activationInterface and afficher(false) walk
  // them, so a new field or button has to be added here to be disabled and cleared with the rest.
  listeChampsTexte = {&champLogin, &champMDP, &champPseudoCreation, &champMDPCreation, &champConfirmationMDP, &champMail};
  listeBoutons = {&boutonLogin, &boutonCreationCompte, &boutonValiderCreation, &boutonAnnulerCreation};
  // Runs before the first afficher, whose focus choice depends on whether a name was restored.
  preRemplir();
  mettreFocusSurChampsTexte = true;
  changerAffichage(TypeAffichage::LOGIN);
  // The phrase is redrawn on a plain interval, not on the frame ticker; the destructor clears the
  // interval.
  ondulation_ = platform::setInterval(PERIODE_ONDULATION_MS, [this] { onduler(); });
}

InterfaceLoginTRK::~InterfaceLoginTRK() {
  *vivant_ = false;
  platform::clearTimer(ondulation_);
  if (apparition_) apparition_->supprimer();
  // The sound button is put in the page separately from this container, so it is removed
  // separately.
  imageSon.retirer();
  retirer();
}

void InterfaceLoginTRK::construireEntete() {
  auto& logo = creer<I_Conteneur>("colonne");
  logo.alignementEnfants("center").defLargeur("100%");
  auto& image = logo.creer<I_Image>(ConfigTRK::RESSOURCE + "game_logo.png");
  // Negative numbers are read as percentages: the shift is in pixels.
  image.defLargeur("65%").translation("-60px", 0);
  logo.ajouterElement(image);
  ajouterElement(logo);

  phraseAccueil.defCouleur("#FFFF00").defTaille("1.1em");
  // Placed relative to its normal spot in the flow; onduler then tilts and pulses it through
  // transform.
  phraseAccueil.defCSS({{"font-weight", "bold"}, {"text-shadow", "2px 2px black"}, {"position", "relative"},
                        {"left", "25%"}, {"top", "-25%"}});
  // Sets the transform once before the first tick, so the phrase never appears untilted.
  onduler();
  ajouterElement(phraseAccueil);
}

void InterfaceLoginTRK::onduler() {
  const double t = platform::nowMs() - debut_;
  // The scale swings between 0.92 and 1.08 with a period of 2π × 300 ≈ 1885 ms; at t ≈ 471 ms (π/2
  // × 300) it reaches its peak of 1.08.
  const double echelle = 1 + 0.08 * std::sin(t / 300);
  phraseAccueil.defCSS("transform", "rotate(-20deg) scale(" + texteNombreCSS(echelle) + ")");
}

void InterfaceLoginTRK::construireFormulaireLogin() {
  formulaireLogin.modeFenetre(TradZelk::trad("$bouton.connexion"));
  TradZelk::definirTraduction(formulaireLogin.titre, "$bouton.connexion");
  formulaireLogin.defCSS({{"position", "absolute"}, {"top", "50%"}});
  formulaireLogin.defLargeur(320);

  preparerChamp(champLogin, "$Pseudo");
  champLogin.defCouleur("#B6F54C");
  conteneurListeSuggestionsPseudos.defLargeur("100%");
  montrer(conteneurListeSuggestionsPseudos, false);
  preparerChamp(champMDP, "$Mot_De_Passe");
  champMDP.defModeMotDePasse().defCouleur("#F57900");
  // Enter in either field submits, just like the button.
  const auto entree = [this](const std::string&) { validationLogin(); };
  champLogin.defActionEntree(entree);
  champMDP.defActionEntree(entree);

  preparerBouton(boutonLogin, "Login", [this](dom::Event&) { validationLogin(); });
  // The form opens once the server's captcha picture has arrived.
  preparerBouton(boutonCreationCompte, "$Créer_Un_Compte",
                 [](dom::Event&) { envoyerAuServeur(ProtoMZelk::demandeCaptcha()); });
  preparerZoneErreur(conteneurErreurLogin);
  formulaireLogin.ajouterElement(champLogin, conteneurListeSuggestionsPseudos, champMDP, boutonLogin,
                                 boutonCreationCompte, conteneurErreurLogin);

  drapeauSelectionLangue.defLargeur(40).defHauteur(30);
  // Vertically centred in the window's title bar by top 50% together with the −50% shift.
  drapeauSelectionLangue.defCSS({{"position", "absolute"}, {"left", "0.65em"}, {"top", "50%"}, {"cursor", "pointer"}});
  drapeauSelectionLangue.translation(0, "-50%");
  // The list comes back from the server through afficherConteneurSelectionLangue.
  drapeauSelectionLangue.rendreCliquable(
      [](dom::Event&) { envoyerAuServeur(ProtoMZelk::demanderListeLangues()); });
  drapeauSelectionLangue.chargerImage(adresseDrapeau(InfoJoueurPrincipal::langueEnCours));
  formulaireLogin.titre.append(drapeauSelectionLangue.elementHTML);
  ajouterElement(formulaireLogin);
}

// The version and the player count, 24 px under the login form's bottom edge.
void InterfaceLoginTRK::construireBasDePage() {
  champVersion.defTexte("⚙️ " + ConfigTRK::VERSION);
  champVersion.defCSS({{"position", "absolute"}, {"right", "5px"}});
  // Shows 0 when there is no connection module; majNbJoueur updates the count later while the page
  // is shown.
  const std::int32_t nombre = ModuleZelk::instance ? ModuleZelk::instance->nombreJoueurs() : 0;
  champNbJoueur.defTexte("🐭 " + std::to_string(nombre));
  champNbJoueur.defCSS({{"position", "absolute"}, {"left", "5px"}, {"font-weight", "bold"}});
  for (I_Texte* texte : {&champVersion, &champNbJoueur}) {
    texte->defTaille("0.6em").defCouleur("#203f0e").defPolice(std::string(Rovudaz::POLICE_NOM) + ", Verdana");
    texte->defCSS({{"top", "calc(100% + 24px)"}, {"white-space", "nowrap"}});
    formulaireLogin.elementHTML.append(texte->elementHTML);
  }
}

void InterfaceLoginTRK::construireBlocsSteamEtCompte() {
  conteneurSteam.defCSS({{"position", "absolute"}, {"top", "44%"}});
  auto& imageSteam = conteneurSteam.creer<I_Image>(LKSTrek::recupImageDistance("/interface/steam.png"));
  imageSteam.defLargeur(463).defHauteur(164);
  auto& texteSteam = conteneurSteam.creer<I_Texte>();
  TradZelk::definirTraduction(texteSteam.champ, "$SeConnecterAvec");
  // Negative numbers are read as percentages: the shifts are in pixels.
  texteSteam.defTaille("1.2em").defAlignement("center").defLargeur(260).translation(100, "-150px");
  texteSteam.defCSS("font-weight", "bold");
  preparerZoneErreur(conteneurErreurSteam);
  conteneurSteam.ajouterElement(imageSteam, texteSteam, conteneurErreurSteam);
  // Without a Steam id the click does nothing. Otherwise it logs in with the id, the session
  // ticket and the Steam authentication type.
  conteneurSteam.rendreCliquable([](dom::Event&) {
    const auto identifiant = Steamlark::recupSteamId();
    if (!identifiant) return;
    envoyerAuServeur(ProtoMZelk::connexionJoueur(*identifiant, Steamlark::recupTicketAuthentification(),
                                                             static_cast<std::uint8_t>(EnumTypeAuthentification::STEAM)));
  });

  conteneurCompteZelk.defCSS({{"position", "absolute"}, {"left", "30%"}, {"top", "70%"}});
  auto& imageCompte = conteneurCompteZelk.creer<I_Image>(LKSTrek::recupImageDistance("interface/fond-compte-zelkworks.png"));
  imageCompte.defLargeur(128).defHauteur(98);
  auto& texteCompte = conteneurCompteZelk.creer<I_Texte>();
  TradZelk::definirTraduction(texteCompte.champ, "$SeConnecterAvecLKS");
  texteCompte.defTaille("0.6em").multiligne().defLargeur(112).translation(10, "-60px");
  texteCompte.defCSS("font-weight", "bold");
  conteneurCompteZelk.ajouterElement(imageCompte, texteCompte);
  conteneurCompteZelk.rendreCliquable([this](dom::Event&) { changerAffichage(TypeAffichage::LOGIN); });
  ajouterElement(conteneurSteam, conteneurCompteZelk);
}

void InterfaceLoginTRK::construireFormulaireCreation() {
  // A generic lambda, so the same callable serves as the window's close action and as a button
  // click.
  const auto retourLogin = [this](auto&&...) { changerAffichage(TypeAffichage::LOGIN); };
  formulaireCreation.modeFenetre(TradZelk::trad("$Créer_Un_Compte"), retourLogin);
  TradZelk::definirTraduction(formulaireCreation.titre, "$Créer_Un_Compte");
  formulaireCreation.defCSS({{"position", "absolute"}, {"top", "50%"}});
  formulaireCreation.defLargeurMin("20em");

  preparerChamp(champPseudoCreation, "$Pseudo");
  champPseudoCreation.defMaxCaractere(24);
  preparerChamp(champMDPCreation, "$Mot_De_Passe");
  champMDPCreation.defModeMotDePasse();
  preparerChamp(champConfirmationMDP, "$texte.confirmation");
  champConfirmationMDP.defModeMotDePasse();
  preparerChamp(champMail, "$AdresseEmail");
  // The email input type lets the browser check the address format.
  champMail.champ.setAttribute("type", "email");
  preparerBouton(boutonValiderCreation, "$bouton.valider", [this](dom::Event&) { validationCreationCompte(); });
  preparerBouton(boutonAnnulerCreation, "$bouton.annuler", retourLogin);
  preparerZoneErreur(conteneurErreurCreation);
  formulaireCreation.ajouterElement(champPseudoCreation, champMDPCreation, champConfirmationMDP, champMail,
                                    boutonValiderCreation, boutonAnnulerCreation, conteneurErreurCreation);

  // The server's captcha picture is shown beside the form; the form asks for no answer.
  conteneurCaptcha.defLargeur("25%").defCSS({{"background", "#CFE6E6"}, {"position", "absolute"}, {"top", "20%"}});
  conteneurCaptcha.ajouterElement(imageCaptcha);
  ajouterElement(formulaireCreation, conteneurCaptcha);
}

void InterfaceLoginTRK::construireFenetreLangues() {
  // Closing the language list goes back to the login form.
  fenetreLangues.modeFenetre(TradZelk::trad("$text.langue"), [this](I_Conteneur&) { changerAffichage(TypeAffichage::LOGIN); });
  TradZelk::definirTraduction(fenetreLangues.titre, "$text.langue");
  fenetreLangues.defLargeur(480).defHauteur(360);
  fenetreLangues.defCSS({{"position", "absolute"}, {"top", "50%"}});
  conteneurLangues.defLargeur("100%").defHauteur(240);
  conteneurLangues.activerAscenseur();
  conteneurLangues.defCSS("padding-right", "0.5em");
  fenetreLangues.ajouterElement(conteneurLangues);
  ajouterElement(fenetreLangues);
}

void InterfaceLoginTRK::construireBoutonSon() {
  imageSon.defLargeur(32).defHauteur(32);
  imageSon.defCSS({{"position", "absolute"}, {"left", "0.5em"}, {"top", "0.5em"}});
  // The menu badge until the first click shows the sound's state.
  imageSon.chargerImage(LKSTrek::recupImageDistance("interface/jeu/pastille_menu.png"));
  imageSon.rendreCliquable([this](dom::Event&) { basculerSon(); });
}

void InterfaceLoginTRK::basculerSon() {
  // Any non-zero volume counts as on. A click at zero restores VOLUME_SON_ACTIF, not the level the
  // player had before.
  const bool couper = MoteurSon::volume() != 0;
  OptionsTRK::changerVolumeGlobal(couper ? 0 : VOLUME_SON_ACTIF);
  imageSon.chargerImage(
      LKSTrek::recupImageDistance(couper ? "interface/sons/general_coupe.png" : "interface/sons/general.png"));
}

// The name from local storage; the password from the secret store, where an old plain value is moved
// first so that no password stays readable on disk.
void InterfaceLoginTRK::preRemplir() {
  using CLES = CacheLocalTRK::CLES;
  if (const auto nom = CacheLocalTRK::recup(CLES::USERNAME)) champLogin.defTexte(*nom);
  auto& coffre = CoffreSecretTRK::instance();
  // A plain password found in local storage takes priority: it goes into the secret store, is
  // deleted from storage and fills the field right away, without waiting for the store.
  if (const auto ancien = CacheLocalTRK::recup(CLES::MDP)) {
    coffre.enregistrer(CLES::MDP, *ancien);
    CacheLocalZelk::supprimer(CLES::MDP);
    champMDP.defTexte(*ancien);
    return;
  }
  // The store answers through a callback, and vivant_ is captured by value so the callback can
  // tell whether this page still exists.
  coffre.recup(CLES::MDP, [this, vivant = vivant_](std::optional<std::string> motDePasse) {
    // The player may have typed meanwhile: what was typed stays.
    if (*vivant && motDePasse && champMDP.recupTexte().empty()) champMDP.defTexte(*motDePasse);
  });
}

void InterfaceLoginTRK::changerAffichage(TypeAffichage affichage) {
  // Every change of mode turns the fields and buttons back on, undoing the disable that
  // validationLogin leaves behind.
  activationInterface(true);
  // Every mode's blocks are hidden, error areas included, so an error from an earlier mode does
  // not stay visible.
  for (I_Element* element : std::initializer_list<I_Element*>{
           &formulaireLogin, &formulaireCreation, &conteneurErreurLogin, &conteneurErreurCreation, &conteneurSteam,
           &conteneurErreurSteam, &conteneurCompteZelk, &fenetreLangues, &conteneurCaptcha}) {
    montrer(*element, false);
  }
  switch (affichage) {
    case TypeAffichage::LOGIN:
      montrer(formulaireLogin, true);
      break;
    case TypeAffichage::LOGIN_STEAM:
      montrer(conteneurSteam, true);
      montrer(conteneurCompteZelk, true);
      break;
    case TypeAffichage::CREATION_COMPTE:
      montrer(formulaireCreation, true);
      montrer(conteneurCaptcha, true);
      break;
    case TypeAffichage::SELECTION_LANGUE:
      montrer(fenetreLangues, true);
      break;
  }
  affichageEnCours = affichage;
}

void InterfaceLoginTRK::activationInterface(bool oui) {
  defCSS("filter", oui ? "" : "grayscale(100%)");
  for (I_ChampTexte* champ : listeChampsTexte) champ->desactiver(!oui);
  for (I_Bouton* bouton : listeBoutons) bouton->desactiver(!oui);
}

void InterfaceLoginTRK::validationLogin() {
  // Fields stay disabled while the server answers; echecAuthentification or a change of mode turns
  // them back on.
  activationInterface(false);
  montrer(conteneurErreurLogin, false);
  const std::string motDePasse = champMDP.recupTexte();
  // Only a hash of the password is sent; an empty password is sent as empty instead of being
  // hashed.
  envoyerAuServeur(
      ProtoMZelk::connexionJoueur(champLogin.recupTexte(), motDePasse.empty() ? "" : CryptUtil::hash(motDePasse)));
}

void InterfaceLoginTRK::validationCreationCompte() {
  const std::string motDePasse = champMDPCreation.recupTexte();
  // A mismatch is caught here: nothing is sent, and the fields stay enabled.
  if (motDePasse != champConfirmationMDP.recupTexte()) {
    montrerErreur(conteneurErreurCreation, TradZelk::trad("$MDP_Identique"));
    return;
  }
  montrer(conteneurErreurCreation, false);
  envoyerAuServeur(ProtoMZelk::creationCompte(champPseudoCreation.recupTexte(),
                                                          motDePasse.empty() ? "" : CryptUtil::hash(motDePasse),
                                                          champMail.recupTexte(), "empty"));
}

void InterfaceLoginTRK::montrerErreur(I_Conteneur& zone, const std::string& texte) {
  // Writes into the zone's first child, the text that preparerZoneErreur created; an empty zone is
  // only shown.
  auto enfants = zone.elementHTML.children();
  if (!enfants.empty()) enfants.front().setText(texte);
  montrer(zone, true);
}

bool InterfaceLoginTRK::estAffiche() const { return static_cast<bool>(elementHTML.parent()); }

void InterfaceLoginTRK::afficher(bool oui) {
  // The page is built even by a call that hides it.
  if (!instance_) instance_.reset(new InterfaceLoginTRK());
  auto& fenetre = *instance_;
  if (!oui) {
    // Hiding clears every field, passwords included, and closes any popup.
    for (I_ChampTexte* champ : fenetre.listeChampsTexte) champ->defTexte("");
    fenetre.fermerPopup();
    fenetre.retirer();
    fenetre.imageSon.retirer();
    return;
  }
  // The Steam choice is shown whenever Steam is active; otherwise the login form is shown.
  fenetre.changerAffichage(Steamlark::steamActif() ? TypeAffichage::LOGIN_STEAM : TypeAffichage::LOGIN);
  LKSTrek::ajouterInterface(fenetre, 0);
  LKSTrek::ajouterInterface(fenetre.imageSon, 0);
  fenetre.defCSS("opacity", "0");
  // An earlier fade-in is removed first, so two animations never set the opacity at the same time.
  if (fenetre.apparition_) fenetre.apparition_->supprimer();
  fenetre.apparition_ = AnimMath::animObjet(
      &fenetre, [&fenetre](double opacite) { fenetre.defCSS("opacity", texteNombreCSS(opacite)); }, 0, 1,
      DUREE_APPARITION_MS);
  fenetre.apparition_->defMouvement(Mouvement::easeOutExpo).boucleAuto(true);
  // Focus is set only on the first show: the name field when it is empty, else the password field.
  if (fenetre.mettreFocusSurChampsTexte) {
    fenetre.mettreFocusSurChampsTexte = false;
    (fenetre.champLogin.recupTexte().empty() ? fenetre.champLogin : fenetre.champMDP).focus();
  }
}

void InterfaceLoginTRK::detruire() { instance_.reset(); }

void InterfaceLoginTRK::majNbJoueur(std::int32_t n) {
  if (instance_ && instance_->estAffiche()) instance_->champNbJoueur.defTexte("🐭 " + std::to_string(n));
}

std::string InterfaceLoginTRK::adresseDrapeau(const std::string& pays) {
  std::string code = pays;
  // Keeps only what follows the first hyphen, then upper-cases it: "en-us" gives "US", so the file
  // is US.png. A value with no hyphen is upper-cased whole.
  if (const auto tiret = code.find('-'); tiret != std::string::npos) code = code.substr(tiret + 1);
  std::transform(code.begin(), code.end(), code.begin(), [](unsigned char c) { return std::toupper(c); });
  return LKSTrek::recupImageDistance("interface/drapeaux/" + code + ".png");
}

void InterfaceLoginTRK::majDrapeauSelectionLangue(const std::string& pays) {
  if (!instance_) return;
  actualiserDrapeauSelectionLangue(pays);
  // Loads the new picture, then appends the flag to the login title again.
  instance_->formulaireLogin.titre.append(instance_->drapeauSelectionLangue.elementHTML);
}

void InterfaceLoginTRK::actualiserDrapeauSelectionLangue(const std::string& pays) {
  if (instance_) instance_->drapeauSelectionLangue.chargerImage(adresseDrapeau(pays));
}

void InterfaceLoginTRK::afficherConteneurCreationCompte(const ImageZelk& captcha) {
  if (!instance_) return;
  // The captcha picture arrives inline as a PNG data URL, so no separate download is made.
  instance_->imageCaptcha.image.setString("src", captcha.urlDonneesPng());
  instance_->changerAffichage(TypeAffichage::CREATION_COMPTE);
}

void InterfaceLoginTRK::afficherConteneurSelectionLangue(const std::vector<LangueProposee>& langues,
                                                         const std::string& langueActive, const std::string& paysActif) {
  if (!instance_) return;
  auto& liste = instance_->conteneurLangues;
  liste.vider();
  std::vector<const LangueProposee*> ordre;
  for (const auto& langue : langues) {
    const bool active = langue.langue == langueActive && langue.pays == paysActif;
    // The active language goes to the front and the rest keep their order: for A, B (active), C
    // the list shows B, A, C.
    ordre.insert(active ? ordre.begin() : ordre.end(), &langue);
  }
  for (const LangueProposee* langue : ordre) {
    const bool active = langue->langue == langueActive && langue->pays == paysActif;
    auto& bouton = liste.creer<I_Bouton>(TradZelk::trad(langue->cleAffichage));
    auto& drapeau = liste.creer<I_Image>(LKSTrek::recupImageDistance("interface/drapeaux/" + langue->pays + ".png"));
    // The active entry gets a larger flag and less right padding, and its button is disabled so it
    // cannot be chosen again.
    drapeau.defLargeur(active ? 32 : 28).defHauteur(active ? 24 : 20);
    bouton.ajouterIcone(drapeau);
    bouton.defLargeur("100%").justifierEnfants("flex-start");
    bouton.defCSS("padding-right", active ? "0.5em" : "1.2em");
    bouton.champ.setStyle("white-space", "normal");
    bouton.champ.setStyle("margin-left", "0.5em");
    if (active) {
      bouton.desactiver();
    } else {
      // The language code is captured by value. The click goes back to the login form before the
      // server has confirmed the choice.
      bouton.defClique([code = langue->langue](dom::Event&) {
        instance_->changerAffichage(TypeAffichage::LOGIN);
        envoyerAuServeur(ProtoMZelk::choisirLangue(code));
      });
    }
    liste.ajouterElement(bouton);
  }
  instance_->changerAffichage(TypeAffichage::SELECTION_LANGUE);
}

void InterfaceLoginTRK::echecAuthentification(std::uint8_t code, const std::string& suggestion, const std::string&) {
  if (!instance_) return;
  auto& fenetre = *instance_;
  fenetre.activationInterface(true);
  // A failed login always clears the password that was typed.
  if (fenetre.affichageEnCours == TypeAffichage::LOGIN) fenetre.champMDP.defTexte("");
  // A taken name brings up name suggestions in the login form. A missing account opens the Steam
  // creation popup with the suggested name. Any other code becomes a message shown where the
  // player is.
  if (code == MAIL_DUPLIQUE) {
    fenetre.montrerSuggestions(suggestion);
  } else if (code == PAS_DE_COMPTE) {
    fenetre.ouvrirPopupCreationSteam(suggestion);
  } else {
    const std::string texte = OutilsAuthentification::convertirErreurEnMessage(code);
    switch (fenetre.affichageEnCours) {
      case TypeAffichage::LOGIN:
        fenetre.montrerErreur(fenetre.conteneurErreurLogin, texte);
        break;
      case TypeAffichage::CREATION_COMPTE:
        fenetre.montrerErreur(fenetre.conteneurErreurCreation, texte);
        break;
      // The language list has no error area either: a popup keeps the failure visible.
      case TypeAffichage::LOGIN_STEAM:
      case TypeAffichage::SELECTION_LANGUE:
        fenetre.ouvrirPopupErreur(texte);
        break;
    }
  }
}

// Names offered in place of a taken one; picking one puts it back into the name field.
void InterfaceLoginTRK::montrerSuggestions(const std::string& suggestion) {
  montrer(champLogin, false);
  conteneurListeSuggestionsPseudos.vider();
  std::size_t debut = 0;
  // Every piece between separators becomes a line: "a¤b" gives a and b, "a¤" gives a and an empty
  // line, and an empty suggestion gives a single empty line.
  const std::string separateur = "¤";
  while (true) {
    const auto fin = suggestion.find(separateur, debut);
    const std::string nom = suggestion.substr(debut, fin == std::string::npos ? std::string::npos : fin - debut);
    auto& ligne = conteneurListeSuggestionsPseudos.creer<I_Texte>(nom);
    ligne.defCouleur("#FFFFFF").defCSS("cursor", "pointer");
    ligne.rendreCliquable([this, nom](dom::Event&) {
      conteneurListeSuggestionsPseudos.vider();
      montrer(conteneurListeSuggestionsPseudos, false);
      montrer(champLogin, true);
      champLogin.defTexte(nom);
    });
    conteneurListeSuggestionsPseudos.ajouterElement(ligne);
    if (fin == std::string::npos) break;
    debut = fin + separateur.size();
  }
  montrer(conteneurListeSuggestionsPseudos, true);
}

void InterfaceLoginTRK::ouvrirPopupCreationSteam(const std::string& suggestion) {
  // Only one popup exists at a time; any open one is closed first.
  fermerPopup();
  popup_ = std::make_unique<I_Conteneur>();
  auto& popup = *popup_;
  popup.modeFenetre("", [this](I_Conteneur&) { fermerPopup(); });
  popup.centrerAuto(0.5, 0.6).defLargeur(400);
  auto& texte = popup.creer<I_Texte>();
  TradZelk::definirTraduction(texte.champ, "$Saisir_Pseudo");
  auto& champ = popup.creer<I_ChampTexte>();
  preparerChamp(champ, "$Pseudo");
  champ.defTexte(suggestion);
  // The field is captured by reference. It lives in popup_, whose destruction fermerPopup puts off
  // until after the current listener, so the field is still there while valider runs.
  const auto valider = [this, &champ] {
    const std::string nom = champ.recupTexte();
    // Sends an empty id when Steam reports none.
    envoyerAuServeur(ProtoMZelk::creationCompteSteam(Steamlark::recupSteamId().value_or(""),
                                                                 Steamlark::recupTicketAuthentification(), nom));
    fermerPopup();
  };
  champ.defActionEntree([valider](const std::string&) { valider(); });
  auto& boutonValider = popup.creer<I_Bouton>("");
  preparerBouton(boutonValider, "$bouton.valider", [valider](dom::Event&) { valider(); });
  auto& boutonAnnuler = popup.creer<I_Bouton>("");
  preparerBouton(boutonAnnuler, "$bouton.annuler", [this](dom::Event&) { fermerPopup(); });
  popup.ajouterElement(texte, champ, boutonValider, boutonAnnuler);
  appendChild(popup);
}

void InterfaceLoginTRK::ouvrirPopupErreur(const std::string& texte) {
  fermerPopup();
  popup_ = std::make_unique<I_Conteneur>();
  auto& popup = *popup_;
  popup.modeFenetre(TradZelk::trad("$text.error"));
  popup.centrerAuto();
  auto& message = popup.creer<I_Texte>(texte);
  message.defAlignement("center").multiligne();
  auto& ok = popup.creer<I_Bouton>("");
  preparerBouton(ok, "$bouton.ok", [this](dom::Event&) { fermerPopup(); });
  popup.ajouterElement(message, ok);
  appendChild(popup);
}

// Deferred: the popup's own buttons call this while their listeners run.
void InterfaceLoginTRK::fermerPopup() {
  if (!popup_) return;
  popup_->retirer();
  // The popup's ownership moves into a shared pointer held by a zero-delay timer, so the popup is
  // destroyed on the next turn of the event loop, after the listener that called this has
  // returned.
  auto popup = std::shared_ptr<I_Conteneur>(std::move(popup_));
  platform::setTimeout(0, [popup] {});
}

void InterfaceLoginTRK::enregistrerLoginUtilise() {
  if (!instance_) return;
  auto& fenetre = *instance_;
  const bool creation = fenetre.affichageEnCours == TypeAffichage::CREATION_COMPTE;
  // Only the login and creation modes have fields to save; from the Steam choice or the language
  // list nothing is stored.
  if (!creation && fenetre.affichageEnCours != TypeAffichage::LOGIN) return;
  const std::string nom = (creation ? fenetre.champPseudoCreation : fenetre.champLogin).recupTexte();
  const std::string motDePasse = (creation ? fenetre.champMDPCreation : fenetre.champMDP).recupTexte();
  using CLES = CacheLocalTRK::CLES;
  // The name is stored under both keys; the username key is the one that preRemplir reads back.
  CacheLocalTRK::enregistrer(CLES::DERNIER_LOGIN, nom);
  CacheLocalTRK::enregistrer(CLES::USERNAME, nom);
  // An empty password leaves nothing behind to pre-fill.
  if (motDePasse.empty()) {
    CoffreSecretTRK::instance().supprimer(CLES::MDP);
  } else {
    CoffreSecretTRK::instance().enregistrer(CLES::MDP, motDePasse);
  }
}

}  // namespace lks
