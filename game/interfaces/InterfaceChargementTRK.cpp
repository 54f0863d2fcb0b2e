/*
 * Keeps one loading screen, built on first use and held by a function-local static owner, that
 * other code drives only through static calls: ajouterModule queues steps, defTexte and
 * defTexteSecondaire set its two text lines, and finChargement sets the continuation. Once shown,
 * initialiser arms a zero-delay timer that hooks boucle onto the scene ticker. Each frame, boucle
 * runs the front step, and when that step reports it is done, boucle pops it, calls its fin and
 * starts the next. When the queue is empty the screen fades out by itself when both finAuto_ and
 * peutFinirAuto_ allow it, or else on a click or key once finChargement has enabled clicks.
 * fermeture calls the continuation once, and the fade ends in fermer, which detaches the screen
 * and unhooks the ticker.
 */
#include "game/interfaces/InterfaceChargementTRK.hpp"

#include <string>
#include <utility>

#include "game/_lksTrek/ConfigTRK.hpp"
#include "game/_monde/MondeTRK.hpp"
#include "platform/scene/ticker.hpp"
#include "platform/system/guard.hpp"
#include "shared/interface/rovudaz/MoteurScene.hpp"
#include "shared/interface/rovudaz/Rovudaz.hpp"

namespace lks {
namespace {

constexpr const char* kCouleurTrait = "#7BBD40";
// One frame at 60 per second, in milliseconds. boucle divides the elapsed time by it, so speeds
// are given per 60 Hz frame.
constexpr double kDureeImageMs = 16.6666;
constexpr double kVitesseFondu = 0.1;
constexpr double kAlphaRetrait = 0.01;

// A 2 px bar across the full width; flex-shrink 0 keeps the column layout from squeezing it. The
// constructor puts one above and one below the logo.
dom::Node trait() {
  auto ligne = dom::Node::create("div");
  ligne.setStyle("width", "100%");
  ligne.setStyle("height", "2px");
  ligne.setStyle("flex-shrink", "0");
  ligne.setStyle("background-color", kCouleurTrait);
  return ligne;
}

}  // namespace

// The owner exists before any static call uses it. detruire empties it, and the next creerSiBesoin
// builds a fresh screen.
std::unique_ptr<InterfaceChargementTRK>& InterfaceChargementTRK::unique() {
  static std::unique_ptr<InterfaceChargementTRK> ecran;
  return ecran;
}

InterfaceChargementTRK* InterfaceChargementTRK::instance() { return unique().get(); }

InterfaceChargementTRK& InterfaceChargementTRK::creerSiBesoin() {
  if (!unique()) unique().reset(new InterfaceChargementTRK);
  return *unique();
}

// Builds the page element only once; afficher appends this same element again on each show. The
// children go in this order: bar, logo, bar, main text, secondary text.
InterfaceChargementTRK::InterfaceChargementTRK() {
  defCSS({{"position", "absolute"}, {"left", "0"}, {"top", "0"}, {"width", "100%"}, {"height", "100%"},
          {"z-index", "100"}, {"background-color", "#111111"}, {"align-items", "center"}});

  auto logo = dom::Node::create("img");
  logo.setAttribute("src", ConfigTRK::RESSOURCE + "game_logo.png");
  logo.setStyle("width", "100%");
  logo.setStyle("max-width", "1127px");
  texteChargement_ = dom::Node::create("div");
  texteChargement_.setStyle("font-family", std::string(Rovudaz::POLICE_NOM) + ", Verdana, sans-serif");
  texteChargement_.setStyle("color", kCouleurTrait);
  texteChargement_.setStyle("margin-top", "1em");
  texteChargement_.setStyle("height", "1em");
  texteChargementSecondaire_ = dom::Node::create("div");
  texteChargementSecondaire_.setStyle("font-size", "0.8em");
  texteChargementSecondaire_.setStyle("color", "#488fbd");
  texteChargementSecondaire_.setStyle("margin-top", "0.6em");
  texteChargementSecondaire_.setStyle("height", "0.8em");
  for (const auto& enfant : {trait(), logo, trait(), texteChargement_, texteChargementSecondaire_}) {
    elementHTML.append(enfant);
  }

  // Both press events go to clique. If one press fires both, it closes only once, because
  // fermeture turns clicks off before anything else can act.
  for (const char* pression : {"mousedown", "pointerdown"}) {
    ecouter(elementHTML, pression, [this](dom::Event&) { clique(); });
  }
  // Keys are heard on the whole document, so the screen needs no focus to be dismissed.
  ecouter(dom::Node::document(), "keydown", [this](dom::Event&) { clique(); });
}

// Both the pending start timer and the ticker callback capture this, so they are removed before
// the screen goes away.
InterfaceChargementTRK::~InterfaceChargementTRK() { arreterBoucle(); }

void InterfaceChargementTRK::afficher() {
  auto& ecran = creerSiBesoin();
  // The element is put in the page before initialiser, whose deferred start hooks the ticker only
  // if the screen is still in the page when the timer fires.
  dom::Node::body().append(ecran.elementHTML);
  ecran.initialiser();
}

void InterfaceChargementTRK::initialiser() {
  // The world stays black under the screen until the screen goes.
  if (MondeTRK::instance) MondeTRK::instance->afficherTransition(false);
  finAuto_ = true;
  fermetureEnCours_ = false;
  alphaFermeture_ = 1;
  defCSS("opacity", "");
  texteChargement_.setText("");
  texteChargementSecondaire_.setText("");
  // Clicks stay off until finChargement turns them on for this showing.
  activerClique(false);
  // Restarts the frame clock, so the first delta does not count the time the screen spent hidden.
  derniereBoucle_ = platform::nowMs();
  // The frame step starts on the next turn of the event loop, once, however often the screen is shown.
  if (departBoucle_ || idBoucle_) return;
  // The ticker is read when the timer fires, not now. If there is no ticker yet, or the screen was
  // removed in the meantime, no frame step is hooked. The timer id is cleared first so that
  // arreterBoucle never tries to cancel a timer that has already run.
  departBoucle_ = platform::setTimeout(0, [this] {
    departBoucle_.reset();
    ticker_ = MoteurScene::instance().ticker;
    if (ticker_ && estAffiche()) {
      idBoucle_ = ticker_->add([this](double) { platform::guarded("écran de chargement", [this] { boucle(); }); });
    }
  });
}

void InterfaceChargementTRK::ajouterModule(std::unique_ptr<ModuleChargementTRK> module) {
  auto& ecran = creerSiBesoin();
  // afficher turns finAuto_ back on, so it has to run before the new step's own flag is applied.
  if (!estAffiche()) afficher();
  // A single step that will not finish by itself keeps the screen waiting for a click for the rest
  // of this showing.
  if (!module->finAuto) ecran.finAuto_ = false;
  ecran.listeModule_.push_back(std::move(module));
  // Only the first step is started here. Later ones are started by boucle once the one before them
  // has finished.
  if (!ecran.moduleEnCours_) ecran.demarrerModule();
}

void InterfaceChargementTRK::demarrerModule() {
  // Always called with a non-empty queue: ajouterModule has just pushed a step, and boucle checks
  // for an empty queue first.
  moduleEnCours_ = listeModule_.front().get();
  texteChargement_.setText("");
  texteChargementSecondaire_.setText("");
  moduleEnCours_->depart();
}

// Shown means the element has a parent in the page, not merely that the screen object exists.
bool InterfaceChargementTRK::estAffiche() { return instance() && instance()->elementHTML.parent(); }

void InterfaceChargementTRK::fermer() {
  if (!instance()) return;
  // The screen object and its queue stay alive, so a later afficher reuses them.
  instance()->retirer();
  instance()->arreterBoucle();
}

void InterfaceChargementTRK::defTexte(std::string_view texte) {
  // Does not create the screen: text set before the first show is dropped, and initialiser clears
  // both lines anyway.
  if (instance()) instance()->texteChargement_.setText("⚙️ " + std::string(texte));
}

void InterfaceChargementTRK::defTexteSecondaire(std::string_view texte) {
  if (instance()) instance()->texteChargementSecondaire_.setText(texte);
}

void InterfaceChargementTRK::defPeutFinirAuto(bool oui) { creerSiBesoin().peutFinirAuto_ = oui; }

void InterfaceChargementTRK::finChargement(std::function<void()> continuation) {
  auto& ecran = creerSiBesoin();
  // Without a continuation the screen is removed at once, even if steps are still queued.
  if (!continuation) {
    fermer();
    return;
  }
  ecran.fonctionFin_ = std::move(continuation);
  ecran.activerClique(true);
}

void InterfaceChargementTRK::detruire() { unique().reset(); }

void InterfaceChargementTRK::boucle() {
  // The ticker keeps calling until the step is unhooked, so once the element is out of the page
  // the step unhooks itself.
  if (!estAffiche()) {
    arreterBoucle();
    return;
  }
  const double maintenant = platform::nowMs();
  // The number of 60 Hz frames since the last call; 33.3 ms gives 2, so the fade lasts about as
  // long at a lower frame rate.
  const double delta = (maintenant - derniereBoucle_) / kDureeImageMs;
  derniereBoucle_ = maintenant;

  if (!listeModule_.empty()) {
    if (!moduleEnCours_) demarrerModule();
    moduleEnCours_->boucle(maintenant);
    // The finished step leaves the queue before its fin runs. Then fin can call ajouterModule, and
    // because moduleEnCours_ is already null, that call starts the new step at once.
    if (moduleEnCours_->estTermine) {
      auto termine = std::move(listeModule_.front());
      listeModule_.pop_front();
      moduleEnCours_ = nullptr;
      termine->fin();
      // When a step is waiting for a click, the player is prompted as soon as the last step ends.
      if (listeModule_.empty() && !finAuto_) defTexte(TEXTE_CLIQUER);
    }
  } else if (finAuto_ && peutFinirAuto_) {
    fermeture();
  }

  if (fermetureEnCours_) {
    // Exponential decay: with delta 2 and opacity 0.5, 0.5 × 0.1 × 2 = 0.1 is removed, leaving
    // 0.4.
    alphaFermeture_ -= alphaFermeture_ * kVitesseFondu * delta;
    if (alphaFermeture_ <= kAlphaRetrait) {
      fermer();
    } else {
      defCSS("opacity", std::to_string(alphaFermeture_));
    }
  }
}

void InterfaceChargementTRK::clique() {
  if (cliqueActif_ && listeModule_.empty()) fermeture();
}

void InterfaceChargementTRK::fermeture() {
  // Repeated calls during a fade neither restart it nor call the continuation again.
  if (fermetureEnCours_) return;
  texteChargement_.setText("");
  texteChargementSecondaire_.setText("");
  activerClique(false);
  fermetureEnCours_ = true;
  alphaFermeture_ = 1;
  if (MondeTRK::instance) MondeTRK::instance->afficherTransition(true);
  // The continuation is cleared before it is called, so it runs only once, even if it sets a new
  // one.
  if (auto fin = std::exchange(fonctionFin_, nullptr)) fin();
}

void InterfaceChargementTRK::activerClique(bool oui) {
  cliqueActif_ = oui;
  defCSS("cursor", oui ? "pointer" : "");
}

void InterfaceChargementTRK::arreterBoucle() {
  // Can be called again and again: each handle is checked, then reset.
  if (departBoucle_) platform::clearTimer(*std::exchange(departBoucle_, std::nullopt));
  if (idBoucle_ && ticker_) ticker_->remove(*idBoucle_);
  idBoucle_.reset();
  ticker_ = nullptr;
}

}  // namespace lks
