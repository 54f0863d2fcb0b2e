/*
 * Keeps every live notification card in a static owner list and an index from 16-bit identifier to
 * card. Server packets and client calls open, close and renumber cards through that index. Opening
 * a card closes any card still shown. Closing removes the card from the index at once, fades it
 * out, removes its element and, on a later turn, destroys it. Cards the client opens itself get
 * fresh identifiers above the highest identifier seen so far, and the server is told about them.
 */
#include "game/interfaces/NotificationTRK.hpp"

#include <algorithm>
#include <string>
#include <utility>

#include "game/_lksTrek/LKSTrek.hpp"
#include "game/_lksTrek/ProtoTRK.hpp"
#include "platform/system/console.hpp"
#include "shared/interface/rovudaz/elements/I_Texte.hpp"
#include "shared/outils/TradZelk.hpp"
#include "shared/outils/affichage/animation/AnimMath.hpp"
#include "shared/outils/reseau/ProtoMZelk.hpp"

namespace lks {
namespace {

// std::to_string writes six decimals, so 12 becomes "12.000000%".
std::string pourcent(double valeur) { return std::to_string(valeur) + "%"; }

}  // namespace

void NotificationTRK::initialisationPaquets(ProtoMZelk& protocole) {
  // The identifier is read before the text; the fields must be read in the order they were sent.
  protocole.ajouterPaquet(ProtoTRK::C_AFFICHER_NOTIFICATION, [](MsgZelk& message) {
    const std::uint16_t identifiant = message.l16();
    const std::string texte = message.lChaine();
    afficherDepuisServeur(identifiant, texte);
  });
  protocole.ajouterPaquet(ProtoTRK::C_FERMER_NOTIFICATION, [](MsgZelk& message) { fermer(message.l16(), false); });
  protocole.ajouterPaquet(ProtoTRK::C_MAJ_IDENTIFIANT_NOTIFICATION, [](MsgZelk& message) {
    const std::uint16_t ancien = message.l16();
    const std::uint16_t nouveau = message.l16();
    majIdentifiant(ancien, nouveau);
  });
}

NotificationTRK::NotificationTRK(std::uint16_t identifiant, std::string texte)
    : identifiant_(identifiant), texte_(std::move(texte)) {
  // The card is centred horizontally by left 50% plus translateX(-50%) and starts 12% up from the
  // bottom.
  carte_.afficherFondUni("#000000DD");
  carte_.defLargeurMin("8em").defLargeurMax("15em");
  carte_.alignementEnfants("center");
  carte_.defCSS({{"position", "absolute"},
                 {"left", "50%"},
                 {"transform", "translateX(-50%)"},
                 {"bottom", pourcent(BAS_DEPART_POURCENT)},
                 {"border", "2px solid #ffd74f"},
                 {"box-shadow", "0px 0px 8px #ffd74f"}});
  auto& ligne = carte_.creer<I_Texte>();
  ligne.defAlignement("center").multiligne();
  // The server's text is a translation key or plain text; either way it is set as text.
  TradZelk::definirTraduction(ligne.champ, texte_);
  carte_.ajouterElement(ligne);
  carte_.activerSouris();
  // A click closes the card and tells the server.
  carte_.rendreCliquable([this](dom::Event&) { fermer(true); });
}

NotificationTRK::~NotificationTRK() {
  // The animation and both timers capture `this`, so they are cancelled here before the card is
  // destroyed.
  if (animation_) animation_->supprimer();
  if (fermetureAuto_) platform::clearTimer(*fermetureAuto_);
  if (oubli_) platform::clearTimer(*oubli_);
  carte_.retirer();
}

std::uint16_t NotificationTRK::identifiantLibre() {
  // Identifiers wrap from 65535 to 1 (0 asks for a fresh one) and skip those still in use.
  std::uint16_t candidat = dernierIdentifiant_;
  for (int essai = 0; essai < 65535; ++essai) {
    candidat = candidat == 65535 ? 1 : static_cast<std::uint16_t>(candidat + 1);
    if (!index_.contains(candidat)) break;
  }
  return candidat;
}

NotificationTRK& NotificationTRK::enregistrer(std::uint16_t identifiant, const std::string& texte) {
  if (identifiant == 0) {
    identifiant = identifiantLibre();
    dernierIdentifiant_ = identifiant;
  } else {
    // Raising the counter to the server's identifier keeps later fresh identifiers above it.
    dernierIdentifiant_ = std::max(dernierIdentifiant_, identifiant);
    // The same identifier again replaces the card that had it.
    fermer(identifiant, false);
  }
  // `cartes_` owns the card while `index_` only points to it, so the card outlives its entry in
  // the index during its fade.
  cartes_.push_back(std::unique_ptr<NotificationTRK>(new NotificationTRK(identifiant, texte)));
  NotificationTRK& carte = *cartes_.back();
  index_[identifiant] = &carte;
  carte.montrer();
  return carte;
}

NotificationTRK& NotificationTRK::afficher(const std::string& texte, std::optional<double> dureeMs) {
  NotificationTRK& carte = enregistrer(0, texte);
  if (dureeMs) {
    // The callback closes the card through the index only if the card still holds its identifier
    // there. Otherwise it closes the instance, which does nothing if the card is no longer shown.
    // In neither case is the server told.
    carte.fermetureAuto_ = platform::setTimeout(*dureeMs, [&carte] {
      carte.fermetureAuto_.reset();
      if (recup(carte.identifiant_) == &carte) {
        fermer(carte.identifiant_, false);
      } else {
        carte.fermer(false);
      }
    });
  }
  LKSTrek::envoyerSiLance(ProtoTRK::enregistrerNouvelleNotification(carte.identifiant_, texte));
  return carte;
}

NotificationTRK& NotificationTRK::afficherDepuisServeur(std::uint16_t identifiant, const std::string& texte) {
  return enregistrer(identifiant, texte);
}

void NotificationTRK::montrer() {
  for (auto& [id, autre] : index_) {
    // Other shown cards are closed, and the server is told, so only this card stays on screen.
    if (autre != this && autre->estAffichee_) autre->fermer(true);
  }
  estAffichee_ = true;
  LKSTrek::ajouterInterface(carte_);
  // For progress p, bottom runs from 12% at p = 0 to 15% at p = 1, eased by easeOutExpo.
  animation_ = AnimMath::animBoucle(DUREE_APPARITION_MS, [this](double p) {
    carte_.defCSS("bottom", pourcent(BAS_DEPART_POURCENT + (BAS_FINAL_POURCENT - BAS_DEPART_POURCENT) * p));
  });
  animation_->defMouvement(Mouvement::easeOutExpo).boucleAuto();
}

void NotificationTRK::fermer(bool prevenirServeur) {
  // Makes a second close do nothing, so the fade and the server message happen only once.
  if (!estAffichee_) return;
  estAffichee_ = false;
  if (fermetureAuto_) platform::clearTimer(*std::exchange(fermetureAuto_, std::nullopt));
  if (prevenirServeur) LKSTrek::envoyerSiLance(ProtoTRK::demandeFermetureNotification(identifiant_));
  // The appearance animation is deleted first, so it cannot keep moving the card while it fades.
  if (animation_) animation_->supprimer();
  animation_ = AnimMath::animBoucle(DUREE_DISPARITION_MS, [this](double p) { carte_.defCSS("opacity", std::to_string(1 - p)); });
  animation_->defMouvement(Mouvement::easeOutExpo)
      .defFonctionFin([this] {
        carte_.retirer();
        // Forgotten on a later turn: the fade is still stepping when it ends.
        oubli_ = platform::setTimeout(0, [this] { oublier(this); });
      })
      .boucleAuto();
}

void NotificationTRK::fermer(std::uint16_t identifiant, bool prevenirServeur) {
  const auto it = index_.find(identifiant);
  if (it == index_.end()) return;
  NotificationTRK* carte = it->second;
  // The identifier is freed before the fade, so a new card can reuse it at once.
  index_.erase(it);
  if (carte->estAffichee_) {
    carte->fermer(prevenirServeur);
  } else if (!carte->oubli_ && !carte->animation_) {
    oublier(carte);
  }
}

void NotificationTRK::majIdentifiant(std::uint16_t ancien, std::uint16_t nouveau) {
  const auto it = index_.find(ancien);
  if (it == index_.end() || ancien == nouveau) return;
  // When the new identifier is taken, the renumbering is refused and both cards keep their
  // identifiers.
  if (index_.contains(nouveau)) {
    platform::logError("Notification " + std::to_string(ancien) + " : l'identifiant " + std::to_string(nouveau) +
                       " est déjà pris, renumérotation ignorée.");
    return;
  }
  NotificationTRK* carte = it->second;
  index_.erase(it);
  carte->identifiant_ = nouveau;
  index_[nouveau] = carte;
  dernierIdentifiant_ = std::max(dernierIdentifiant_, nouveau);
}

NotificationTRK* NotificationTRK::recup(std::uint16_t identifiant) {
  const auto it = index_.find(identifiant);
  return it == index_.end() ? nullptr : it->second;
}

void NotificationTRK::oublier(const NotificationTRK* carte) {
  // The card may already have left the index, so the search is by pointer and finding nothing is
  // fine.
  for (auto it = index_.begin(); it != index_.end(); ++it) {
    if (it->second == carte) {
      index_.erase(it);
      break;
    }
  }
  // Removing the unique_ptr here is what destroys the card.
  std::erase_if(cartes_, [carte](const auto& c) { return c.get() == carte; });
}

void NotificationTRK::detruire() {
  index_.clear();
  // Clearing the owner list destroys every card, and each destructor cancels its own animation and
  // timers.
  cartes_.clear();
  dernierIdentifiant_ = 0;
}

}  // namespace lks
