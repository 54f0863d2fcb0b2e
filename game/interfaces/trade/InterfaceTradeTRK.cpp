/*
 * Trade window between two players. Session data lives in static members (session id, requester
 * and target ids, inventory, countdown) while instance_ holds the widgets. Packets route a request
 * to the notification, an accept to afficher(true) with the session state, an item change to
 * receptionAjoutObjet, and a decline or completion to closing. Items the local player adds are
 * drawn at once and sent; echoes from the server merge into cells by item id. Removed cells are
 * detached at once and released on a later turn.
 */
#include "game/interfaces/trade/InterfaceTradeTRK.hpp"

#include <algorithm>

#include "game/_lksTrek/LKSTrek.hpp"
#include "game/_lksTrek/ProtoTRK.hpp"
#include "game/interfaces/trade/InterfaceNotificationTradeRequestTRK.hpp"
#include "game/interfaces/trade/SessionTradeTRK.hpp"
#include "platform/system/console.hpp"
#include "shared/outils/TradZelk.hpp"
#include "shared/outils/reseau/MsgZelk.hpp"
#include "shared/outils/reseau/ProtoMZelk.hpp"

namespace lks {
namespace {

constexpr const char* OR = "#FFD700";
constexpr const char* BORDURE_CASE = "2px solid rgba(200, 150, 100, 0.5)";

void styleTitre(I_Texte& texte) {
  texte.defCouleur(OR).defTaille("16px");
  texte.defCSS({{"font-weight", "bold"}, {"text-shadow", "1px 1px 2px #000000"}});
}

// A later turn releases it: the click that removes a cell runs inside that cell.
template <typename T>
void libererPlusTard(std::unique_ptr<T> element) {
  // The empty callback's capture becomes the element's owner, so it lives until that callback is
  // released.
  platform::setTimeout(0, [ancien = std::shared_ptr<T>(std::move(element))] {});
}

}  // namespace

void InterfaceTradeTRK::initialisationPaquets(ProtoMZelk& protocole) {
  protocole.ajouterPaquet(ProtoTRK::S_TRADE_REQUEST, &InterfaceNotificationTradeRequestTRK::receptionInvitation);
  // Only an accept carries the session state that opens or refreshes the window.
  protocole.ajouterPaquet(ProtoTRK::S_TRADE_ACCEPT, [](MsgZelk& message) { afficher(true, &message); });
  protocole.ajouterPaquet(ProtoTRK::S_TRADE_ITEM_ADD, &InterfaceTradeTRK::receptionAjoutObjet);
  // The end of a trade closes the window whatever the server adds to the message.
  protocole.ajouterPaquet(ProtoTRK::S_TRADE_DECLINE, [](MsgZelk&) { afficher(false); });
  protocole.ajouterPaquet(ProtoTRK::S_TRADE_COMPLETE, [](MsgZelk&) { afficher(false); });
}

InterfaceTradeTRK::InterfaceTradeTRK()
    : boutonAccepter("Accept"), boutonRefuser("Decline") {
  // Closing through the frame hides the window and sends nothing, unlike the Decline button.
  modeFenetre(TradZelk::trad("$TradeRequestTitle"), [](I_Conteneur&) { afficher(false); });
  defLargeurMax("90vw").defHauteurMax("80vh").defLargeurMin("30em");
  centrerAuto(0.5, 0.45);

  auto& ligne = creer<I_Conteneur>("ligne");
  ligne.espacement("15px");
  ligne.defCSS({{"padding", "15px"}, {"background", "rgba(20, 15, 10, 0.5)"}});

  boutonAjout.defLargeur(TAILLE_CASE).defHauteur(TAILLE_CASE);
  boutonAjout.justifierEnfants("center").alignementEnfants("center");
  boutonAjout.defCSS({{"box-sizing", "border-box"},
                      {"border", "3px dashed rgba(200, 150, 100, 0.7)"},
                      {"border-radius", "6px"},
                      {"background", "rgba(60, 45, 30, 0.5)"}});
  auto& plus = boutonAjout.creer<I_Texte>("+");
  plus.defCouleur(OR).defTaille("36px");
  boutonAjout.ajouterElement(plus);
  boutonAjout.rendreCliquable([](dom::Event&) { openInventorySelector(); });
  effetSurvol(boutonAjout.elementHTML,
              {{"border-color", "rgba(255, 215, 0, 1)"},
               {"background", "rgba(40, 30, 20, 0.7)"},
               {"box-shadow", "0 0 10px rgba(255, 215, 0, 0.6)"}},
              {{"border-color", "rgba(200, 150, 100, 0.7)"}, {"background", "rgba(60, 45, 30, 0.5)"}, {"box-shadow", ""}});
  // The add button is the first child of the local grid; item cells are appended after it.
  grilleMoi.ajouterElement(boutonAjout);

  auto& gauche = construirePanneau("My Trade Items", grilleMoi, valeurMoi);
  auto& centre = ligne.creer<I_Conteneur>();
  construireCentre(centre);
  auto& droite = construirePanneau("Their Items", grilleAutre, valeurAutre);
  ligne.ajouterElement(gauche, centre, droite);
  ajouterElement(ligne);
}

I_Conteneur& InterfaceTradeTRK::construirePanneau(const std::string& titre, I_Conteneur& grille, I_Texte& valeur) {
  auto& panneau = creer<I_Conteneur>();
  panneau.etirer();
  auto& etiquette = panneau.creer<I_Texte>(titre);
  styleTitre(etiquette);
  // Three fixed columns of TAILLE_CASE pixels in a 200px-high grid that scrolls once it holds more
  // rows.
  grille.defCSS({{"display", "grid"},
                 {"grid-template-columns", "repeat(3, " + std::to_string(TAILLE_CASE) + "px)"},
                 {"gap", "8px"},
                 {"padding", "10px"},
                 {"background", "rgba(60, 45, 30, 0.8)"},
                 {"border-radius", "8px"},
                 {"border", "2px solid rgba(200, 150, 100, 0.6)"},
                 {"height", "200px"},
                 {"overflow-y", "auto"},
                 {"align-content", "start"}});
  valeur.defTexte("Trade Value: 0");
  valeur.defCouleur(OR).defTaille("12px").defAlignement("center");
  panneau.ajouterElement(etiquette, grille, valeur);
  return panneau;
}

void InterfaceTradeTRK::construireCentre(I_Conteneur& centre) {
  centre.defLargeur(120).defCSS("flex-shrink", "0");
  centre.alignementEnfants("center");
  centre.espacement("20px");
  auto& etiquette = centre.creer<I_Texte>("Status");
  styleTitre(etiquette);
  statut.defTexte("Waiting...");
  statut.defCouleur(COULEUR_ATTENTE).defTaille("14px").defAlignement("center").defCSS("font-weight", "bold");
  compteARebours.defCouleur(OR).defAlignement("center");
  boutonAccepter.defClique([](dom::Event&) {
    // Sends nothing before a session is known.
    if (currentSessionId) LKSTrek::envoyer(ProtoTRK::responseTradeRequest(*currentSessionId, true));
  });
  boutonRefuser.defCSS("background", "#5a1616");
  boutonRefuser.defClique([](dom::Event&) {
    LKSTrek::envoyer(ProtoTRK::declineTrade());
    // The window is closed locally without waiting for the server's decline packet.
    afficher(false);
  });
  centre.ajouterElement(etiquette, statut, compteARebours, boutonAccepter, boutonRefuser);
}

// false stops the countdown, takes the window off display and closes any selector, keeping session
// data. true needs a message: it reads the session state, shows the window and updates cells, ids,
// inventory, status and countdown.
void InterfaceTradeTRK::afficher(bool oui, MsgZelk* message) {
  if (!oui) {
    stopCountdown();
    if (instance_) {
      instance_->retirer();
      if (instance_->selecteur) instance_->selecteur->fermer();
    }
    return;
  }
  if (!message) return;
  const auto etat = SessionTradeTRK::lire(*message);
  if (!instance_) instance_.reset(new InterfaceTradeTRK());
  auto& fenetre = *instance_;
  // retirer detaches the window, so showing it again appends it back to the page body.
  if (!fenetre.elementHTML.parent()) dom::Node::body().append(fenetre.elementHTML);
  // A different session, including the first one when none is stored, empties both sides.
  if (etat.session != currentSessionId) fenetre.viderCases();
  currentSessionId = etat.session;
  sessionRequesterId = etat.demandeur;
  sessionTargetId = etat.cible;
  playerInventory = etat.inventaire;
  fenetre.afficherStatut(etat.moiAccepte, etat.autreAccepte, etat.finalisation);
  if (etat.finalisation) {
    // Every state message with finalisation restarts the countdown from its full length.
    startCountdown(DUREE_COMPTE_A_REBOURS);
  } else {
    stopCountdown();
  }
  updateTradeValues();
}

void InterfaceTradeTRK::afficherStatut(bool moiAccepte, bool autreAccepte, bool finalisation) {
  // Finalisation counts as both players having accepted.
  if (finalisation || (moiAccepte && autreAccepte)) {
    statut.defTexte("Both players accepted").defCouleur(COULEUR_TOUS_ACCEPTE);
  } else if (moiAccepte) {
    statut.defTexte("You accepted, waiting for other player").defCouleur(COULEUR_UN_ACCEPTE);
  } else if (autreAccepte) {
    statut.defTexte("Other player accepted, waiting for you").defCouleur(COULEUR_UN_ACCEPTE);
  } else {
    statut.defTexte("Waiting for both players").defCouleur(COULEUR_ATTENTE);
  }
}

void InterfaceTradeTRK::receptionAjoutObjet(MsgZelk& message) {
  const auto ajout = AjoutObjetTradeTRK::lire(message);
  // Items for another session, or before the window exists, are dropped.
  if (!instance_ || ajout.session != currentSessionId) return;
  if (ajout.expediteur != sessionRequesterId && ajout.expediteur != sessionTargetId) {
    platform::logError("Trade : objet d'un joueur hors de l'échange (" + std::to_string(ajout.expediteur) + ")");
    return;
  }
  const bool expediteurDemandeur = ajout.expediteur == sessionRequesterId;
  const bool moiDemandeur = joueurLocal() == sessionRequesterId;
  // The item goes on the local side when its sender has the same role as the local player.
  // Example: local player 12 is the requester; an item from 12 gives true == true, so MOI, and one
  // from the target gives false == true, so AUTRE.
  renderTradeItem(ajout.objet, expediteurDemandeur == moiDemandeur ? Cote::MOI : Cote::AUTRE);
  updateTradeValues();
}

// Stops any running interval first, so only one ever ticks. Example with 5: shows 5 at once, then
// 4, 3, 2, 1 each second; the fifth tick reaches 0, stops and clears the text.
void InterfaceTradeTRK::startCountdown(int secondes) {
  stopCountdown();
  countdownRemaining = secondes;
  const auto montrer = [] {
    if (instance_) instance_->compteARebours.defTexte("Completing in " + std::to_string(countdownRemaining) + "s");
  };
  montrer();
  countdownInterval = platform::setInterval(1000, [montrer] {
    if (--countdownRemaining > 0) {
      montrer();
    } else {
      stopCountdown();
    }
  });
}

void InterfaceTradeTRK::stopCountdown() {
  // The stored timer is emptied before it is cleared, leaving countdownInterval empty from then
  // on.
  if (countdownInterval) platform::clearTimer(*std::exchange(countdownInterval, std::nullopt));
  countdownRemaining = 0;
  if (instance_) instance_->compteARebours.defTexte("");
}

void InterfaceTradeTRK::openInventorySelector() {
  if (!instance_) return;
  auto& fenetre = *instance_;
  // A previous selector is handed to libererPlusTard instead of being destroyed here.
  if (fenetre.selecteur) libererPlusTard(std::move(fenetre.selecteur));
  fenetre.selecteur = std::make_unique<SelecteurObjetsTradeTRK>(playerInventory, [](const ObjetInventaireTRK& objet) {
    addItemToTrade(objet.identifiant, objet.icone, objet.nom, objet.quantite);
  });
  fenetre.selecteur->afficher();
}

void InterfaceTradeTRK::addItemToTrade(std::uint16_t itemId, std::int32_t iconId, const std::string& name,
                                       std::uint8_t quantity) {
  // Drawn at once without waiting for the server; the send happens only when a session is known,
  // with a quantity of 0 sent as 1.
  renderTradeItem({itemId, iconId, name, quantity}, Cote::MOI);
  if (currentSessionId) {
    LKSTrek::envoyer(ProtoTRK::addTradeItem(*currentSessionId, itemId, quantity > 0 ? quantity : 1));
  }
  updateTradeValues();
}

// Merges by item id within one side: quantity 0 removes an existing cell, an existing cell takes
// the new quantity, and any other item gets a new cell. Only local cells get a remove mark.
void InterfaceTradeTRK::renderTradeItem(const ObjetInventaireTRK& objet, Cote cote) {
  if (!instance_) return;
  auto& fenetre = *instance_;
  auto& liste = fenetre.cases(cote);
  const auto existante = std::find_if(liste.begin(), liste.end(),
                                      [&](const auto& c) { return c->objet.identifiant == objet.identifiant; });
  if (objet.quantite == 0) {
    if (existante != liste.end()) {
      fenetre.retirerCase(cote, objet.identifiant);
      updateTradeValues();
    }
    return;
  }
  if (existante != liste.end()) {
    (*existante)->defQuantite(objet.quantite);
    return;
  }
  // The side's list owns the cell; the grid below only displays it.
  auto& cellule = *liste.emplace_back(std::make_unique<CaseObjetTRK>(objet, TAILLE_CASE));
  cellule.defCSS({{"border", BORDURE_CASE}, {"border-radius", "6px"}, {"background", "rgba(40, 30, 20, 0.6)"}});
  if (cote == Cote::MOI) {
    auto& retrait = cellule.creer<I_Texte>("×");
    retrait.defCSS({{"position", "absolute"},
                    {"top", "-8px"},
                    {"right", "-8px"},
                    {"width", "24px"},
                    {"height", "24px"},
                    {"border-radius", "50%"},
                    {"background", "#CC2222"},
                    {"color", "#FFFFFF"},
                    {"text-align", "center"},
                    {"line-height", "24px"}});
    const auto identifiant = objet.identifiant;
    retrait.rendreCliquable([identifiant](dom::Event& evenement) {
      // Keeps the click from also reaching the cell that holds the mark.
      evenement.stopPropagation();
      // A quantity of 0 asks for the item's removal from the trade.
      if (currentSessionId) LKSTrek::envoyer(ProtoTRK::addTradeItem(*currentSessionId, identifiant, 0));
      if (instance_) instance_->retirerCase(Cote::MOI, identifiant);
      updateTradeValues();
    });
    cellule.ajouterElement(retrait);
  }
  (cote == Cote::MOI ? fenetre.grilleMoi : fenetre.grilleAutre).ajouterElement(cellule);
}

// Detaches the cell, hands it to libererPlusTard and drops its entry; an unknown id does nothing.
void InterfaceTradeTRK::retirerCase(Cote cote, std::uint16_t identifiant) {
  auto& liste = cases(cote);
  const auto it = std::find_if(liste.begin(), liste.end(), [&](const auto& c) { return c->objet.identifiant == identifiant; });
  if (it == liste.end()) return;
  (*it)->retirer();
  libererPlusTard(std::move(*it));
  liste.erase(it);
}

void InterfaceTradeTRK::viderCases() {
  for (auto* liste : {&casesMoi, &casesAutre}) {
    for (auto& cellule : *liste) {
      cellule->retirer();
      libererPlusTard(std::move(cellule));
    }
    liste->clear();
  }
}

// The value shown is the number of distinct item cells on each side, not their quantities: cells
// of 5 and 1 items give "Trade Value: 2".
void InterfaceTradeTRK::updateTradeValues() {
  if (!instance_) return;
  instance_->valeurMoi.defTexte("Trade Value: " + std::to_string(instance_->casesMoi.size()));
  instance_->valeurAutre.defTexte("Trade Value: " + std::to_string(instance_->casesAutre.size()));
}

// True only while the window exists and is attached to the page.
bool InterfaceTradeTRK::estAffiche() { return instance_ && instance_->elementHTML.parent(); }

// Resets every static part of the session, so the next accept starts from nothing; the countdown
// stops before the instance goes.
void InterfaceTradeTRK::detruire() {
  stopCountdown();
  instance_.reset();
  currentSessionId.reset();
  sessionRequesterId = sessionTargetId = 0;
  playerInventory.clear();
}

// 0 when there is no game instance.
std::int32_t InterfaceTradeTRK::joueurLocal() { return LKSTrek::instance ? LKSTrek::instance->id() : 0; }

}  // namespace lks
