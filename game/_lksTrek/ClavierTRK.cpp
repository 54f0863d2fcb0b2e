/*
 * Turns keyboard, game pad and on-screen pad input into one direction code for the player's own
 * mobile. Key handlers set four held-direction flags and recompute. The result goes through
 * appliquerDirection, which moves the mobile and tells the server only when the code changes.
 * While game pads are polled, the recompute is deferred to a single pass after the poll. The
 * focus-loss handler and the movement-block packet reach the object through the static instance
 * pointer.
 */
#include "game/_lksTrek/ClavierTRK.hpp"

#include <cmath>
#include <utility>

#include "game/_lksTrek/LKSTrek.hpp"
#include "game/_lksTrek/ProtoTRK.hpp"
#include "game/_monde/MondeTRK.hpp"
#include "game/_monde/UnitesMonde.hpp"
#include "game/gameplay/InterfaceCompetenceTRK.hpp"
#include "game/_monde/_mobile/MobileTRK.hpp"
#include "game/interfaces/panneaux/InterfaceEmoteTRK.hpp"
#include "game/interfaces/panneaux/InterfaceMenuTRK.hpp"
#include "platform/dom/event.hpp"
#include "platform/scene/texture_cache.hpp"
#include "shared/interface/hubbet/ChatZelk.hpp"
#include "shared/outils/controles/Clavier.hpp"
#include "shared/outils/controles/ManetteVirtuelle.hpp"
#include "shared/outils/reseau/ProtoMZelk.hpp"

namespace lks {
namespace {

// The on-screen pad: the stick's reach in pixels, and its distance from the window's bottom-left corner.
constexpr double kRayonManette = 100;
constexpr double kMargeManette = 40;

}  // namespace

ClavierTRK::ClavierTRK() {
  instance = this;
  // Builds a handler that sets one direction flag through a pointer to member, then recomputes the
  // direction.
  const auto drapeau = [this](bool ClavierTRK::*direction, bool appui) {
    return [this, direction, appui](const EvenementClavier&) {
      this->*direction = appui;
      compilationDeplacementJoueurPrincipal();
    };
  };
  // Binds the same flag on press (true) and on release (false), so a held key keeps its direction
  // until it is let go.
  const auto lier = [&](ContexteClavier::Touches emplacements, bool ClavierTRK::*direction) {
    contexteJeu_.defAppuyerEmplacement(emplacements, drapeau(direction, true));
    contexteJeu_.defRelacherEmplacement(emplacements, drapeau(direction, false));
  };
  lier({"KeyD", "ArrowRight", "GP_DPAD_RIGHT", "GP_LS_RIGHT"}, &ClavierTRK::droiteEnCours);
  lier({"KeyA", "ArrowLeft", "GP_DPAD_LEFT", "GP_LS_LEFT"}, &ClavierTRK::gaucheEnCours);
  lier({"KeyW", "ArrowUp", "GP_DPAD_UP", "GP_LS_UP"}, &ClavierTRK::hautEnCours);
  lier({"KeyS", "ArrowDown", "GP_DPAD_DOWN", "GP_LS_DOWN"}, &ClavierTRK::basEnCours);
  // The player stops before the chat line takes the keys.
  contexteJeu_.defAppuyerTouche({"Enter"}, [this](const EvenementClavier&) {
    relacherDirections();
    if (LKSTrek::instance && LKSTrek::instance->chat()) LKSTrek::instance->chat()->focusChat();
  });
  contexteJeu_.defAppuyerEmplacement(
      {"KeyP"}, [this](const EvenementClavier&) { basculerModeSansInterface(); }, false, true);
  // The editor and emote keys exist only in debug builds.
  if (LKSTrek::DEBUG) {
    contexteJeu_.defAppuyerEmplacement({"KeyX"},
                                       [](const EvenementClavier&) { LKSTrek::envoyer(ProtoTRK::ouvertureEditeur()); });
    contexteJeu_.defAppuyerEmplacement({"KeyF"}, [](const EvenementClavier&) { InterfaceEmoteTRK::afficher(); });
  }
  // The menu answers Escape from the start, in the game or not.
  contexteMenu_.defAppuyerEmplacement({"Escape"}, [](const EvenementClavier&) {
    InterfaceMenuTRK::afficher(!InterfaceMenuTRK::estAffiche());
  });
  // Only the menu context is active at first; the game context waits for ajouterContexteJeu.
  Clavier::ajouterContexte(contexteMenu_);
  // On focus loss all held directions are cleared, so the player stops.
  Clavier::defPerteFocus([] {
    if (instance) instance->relacherDirections();
  });
}

ClavierTRK::~ClavierTRK() {
  // Removes the window pointer listeners added by ajouterManetteVirtuelle before the contexts go.
  for (auto& [noeud, id] : ecoutes_) noeud.unlisten(id);
  Clavier::supprimerContexte(contexteJeu_);
  Clavier::supprimerContexte(contexteMenu_);
  if (instance == this) instance = nullptr;
}

void ClavierTRK::ajouterContexteJeu() { Clavier::ajouterContexte(contexteJeu_); }

void ClavierTRK::updateGamepads() {
  // The pseudo keys of one poll move the player once: a stick pushed up-right is one direction, not
  // right and then up-right.
  {
    sondageManettes_ = true;
    // The guard clears the polling flag when the block is left, even through an exception, so
    // later key events recompute at once again.
    struct Fin {
      bool& sondage;
      ~Fin() { sondage = false; }
    } fin{sondageManettes_};
    Clavier::updateGamepads();
  }
  // One recompute for the whole poll, and only if some handler asked for one during it.
  if (std::exchange(compilationDemandee_, false)) compilationDeplacementJoueurPrincipal();
  if (!manette_) return;
  // Bottom left, wherever the window's size has put the bottom.
  manette_->position.set(static_cast<float>(kRayonManette + kMargeManette),
                         static_cast<float>(LKSTrek::HAUTEUR - (kRayonManette + kMargeManette)));
  manette_->boucle();
}

void ClavierTRK::ajouterManetteVirtuelle(scene::Container& couche) {
  // The pad is added once; later calls do nothing.
  if (manette_) return;
  auto& textures = scene::TextureCache::shared();
  manette_ = &couche.addChild(std::make_unique<ManetteVirtuelle>(
      kRayonManette, textures.fromUrl("fond-pad.png"), textures.fromUrl("pad.png"), [this](double angle, double force) {
        // The force is rounded to tenths, so 0.47 becomes 0.5, and compilationDeplacementManette
        // ignores changes smaller than that.
        compilationDeplacementManette(angle, std::round(force * 10) / 10);
      }));
  // Pointer events cover fingers as well as the mouse; their place is in window pixels.
  const auto surLaScene = [](const dom::Event& e) {
    // Window pixels are divided by the width and height ratios to give scene coordinates for the
    // pad.
    return std::pair{e.clientX / LKSTrek::RATIO_LARGEUR, e.clientY / LKSTrek::RATIO_HAUTEUR};
  };
  auto fenetre = dom::Node::window();
  ecoutes_.emplace_back(fenetre, fenetre.listen("pointerdown", [this, surLaScene](dom::Event& e) {
    const auto [x, y] = surLaScene(e);
    manette_->debutToucher(x, y);
  }));
  ecoutes_.emplace_back(fenetre, fenetre.listen("pointermove", [this, surLaScene](dom::Event& e) {
    const auto [x, y] = surLaScene(e);
    manette_->deplacerToucher(x, y);
  }));
  for (const char* fin : {"pointerup", "pointercancel"}) {
    ecoutes_.emplace_back(fenetre, fenetre.listen(fin, [this](dom::Event&) { manette_->finToucher(); }));
  }
}

void ClavierTRK::relacherDirections() {
  droiteEnCours = gaucheEnCours = hautEnCours = basEnCours = false;
  compilationDeplacementJoueurPrincipal();
}

// Diagonals are tested first, then right, up, left and down. Holding right, left and up gives 210,
// because right and up match first.
std::uint8_t ClavierTRK::codeDirection(bool droite, bool gauche, bool haut, bool bas) {
  if (droite && haut) return 210;
  if (gauche && haut) return 150;
  if (gauche && bas) return 90;
  if (droite && bas) return 30;
  if (droite) return 0;
  if (haut) return 180;
  if (gauche) return 120;
  if (bas) return 60;
  return CODE_ARRET;
}

std::uint8_t ClavierTRK::codeAngle(double angle) {
  // Any real angle, negative or beyond a turn, to the nearest of the 240 steps of a turn.
  const double pas = std::round(angle / UnitesMonde::RADIAN_PAR_OCTET);
  const double tour = 240;
  return static_cast<std::uint8_t>(std::fmod(std::fmod(pas, tour) + tour, tour));
}

void ClavierTRK::compilationDeplacementJoueurPrincipal() {
  // During a poll only the request is noted; updateGamepads does the single recompute afterwards.
  if (sondageManettes_) {
    compilationDemandee_ = true;
    return;
  }
  const MobileTRK* joueur = MobileTRK::joueurPrincipal;
  if (!joueur) return;
  // A parry, the server's block or death give CODE_ARRET, whatever keys are held.
  const bool peutBouger = !joueur->paradeEnCours && !deplacementBloque && !joueur->estMort;
  appliquerDirection(peutBouger ? codeDirection(droiteEnCours, gaucheEnCours, hautEnCours, basEnCours) : CODE_ARRET);
}

void ClavierTRK::compilationDeplacementManette(double angle, double force) {
  // The last angle and force are stored even when there is no player, so a repeat of them is
  // ignored later.
  if (angle == dernierAngleManette && force == derniereForceManette) return;
  dernierAngleManette = angle;
  derniereForceManette = force;
  if (!MobileTRK::joueurPrincipal) return;
  // A zero force or the server's block stops the mobile; any other value moves it along the
  // angle's byte.
  appliquerDirection(force > 0 && !deplacementBloque ? codeAngle(angle) : CODE_ARRET);
}

void ClavierTRK::appliquerDirection(int code) {
  MobileTRK* joueur = MobileTRK::joueurPrincipal;
  // dernierVecteurDeplacement starts at -1, which no uint8 code equals, so the first call always
  // applies.
  if (!joueur || code == dernierVecteurDeplacement) return;
  dernierVecteurDeplacement = code;
  if (code == CODE_ARRET) {
    joueur->arreterDeplacement();
  } else {
    joueur->deplacementVers(UnitesMonde::angleOctet(static_cast<std::uint8_t>(code)));
  }
  // The server gets the mobile's server position together with the new code, CODE_ARRET included.
  MobileTRK::synchronisationJoueurPrincipal(joueur->positionServeur, static_cast<std::uint8_t>(code));
}

void ClavierTRK::bloquerDeplacement(bool oui) {
  if (oui == deplacementBloque) return;
  deplacementBloque = oui;
  compilationDeplacementJoueurPrincipal();
}

void ClavierTRK::basculerModeSansInterface() {
  modeSansInterface = !modeSansInterface;
  const bool visible = !modeSansInterface;
  if (manette_) manette_->visible = visible;
  LKSTrek* client = LKSTrek::instance;
  if (!client) return;
  if (auto* couche = client->coucheInterfacePixi()) couche->visible = visible;
  if (auto* barre = client->clipDeck()) barre->visible = visible;
  if (auto* monde = client->mondeEnCours()) monde->coucheMobileInterface().visible = visible;
  // The chat is hidden through its CSS display, which is set back to flex.
  if (auto* chat = client->chat()) chat->defCSS("display", visible ? "flex" : "none");
  // Shown again with its own display (a block), so the windows in it keep their layout.
  client->coucheInterface().setStyle("display", visible ? "" : "none");
}

bool ClavierTRK::enDeplacementOuProjection() const {
  const MobileTRK* joueur = MobileTRK::joueurPrincipal;
  // False when there is no player's own mobile.
  return joueur && (joueur->enCoursDeDeplacement || joueur->projectionEnCours);
}

void ClavierTRK::initialisationPaquets(ProtoMZelk& protocole) {
  protocole.ajouterPaquet(ProtoTRK::C_BLOQUER_DEPLACEMENT, [](MsgZelk& msg) {
    // Read order is identifier, then flag. The block applies only when the identifier is the
    // player's own mobile.
    const std::int32_t identifiant = msg.l32s();
    const bool bloque = msg.lBool();
    const MobileTRK* joueur = MobileTRK::joueurPrincipal;
    if (instance && joueur && joueur->identifiantMobile == identifiant) instance->bloquerDeplacement(bloque);
  });
}

}  // namespace lks
