#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "game/interfaces/ModuleChargementTRK.hpp"
#include "platform/dom/node.hpp"
#include "platform/system/clock.hpp"
#include "shared/interface/rovudaz/I_Conteneur.hpp"

namespace lks {

namespace scene {
class Ticker;
}

// The full-screen loading screen over the game: it runs a queue of loading steps one at a time,
// shows a main and a secondary progress text, and once the queue is empty fades out (by itself when
// allowed, else on a click or a key), calling its continuation once. It steps on the client's frame
// ticker (MoteurScene) while it is in the page.
class InterfaceChargementTRK : public I_Conteneur {
 public:
  static constexpr const char* TEXTE_CLIQUER = "Click to continue";

  // The single screen, null before its first use.
  static InterfaceChargementTRK* instance();

  // Builds the screen on first use, puts it in the page and starts it afresh.
  static void afficher();
  // Queues a step and starts it at once when none is running; shows the screen when hidden.
  static void ajouterModule(std::unique_ptr<ModuleChargementTRK> module);
  // The first queued step of that kind, or null.
  template <typename Module>
  static Module* recupModule() {
    if (!instance()) return nullptr;
    for (const auto& module : instance()->listeModule_) {
      if (auto* trouve = dynamic_cast<Module*>(module.get())) return trouve;
    }
    return nullptr;
  }
  static bool estAffiche();
  // Removes the screen from the page at once.
  static void fermer();
  static void defTexte(std::string_view texte);
  static void defTexteSecondaire(std::string_view texte);
  // The boot keeps the screen up until the language is chosen.
  static void defPeutFinirAuto(bool oui);
  // With a continuation, the screen also closes on a click or a key once its queue is empty, and
  // calls it once; without one, it is removed at once.
  static void finChargement(std::function<void()> continuation);
  // Ends the screen and its queue with the client whose steps they are.
  static void detruire();

  bool fermetureEnCours() const { return fermetureEnCours_; }
  double alphaFermeture() const { return alphaFermeture_; }

  ~InterfaceChargementTRK() override;

 private:
  InterfaceChargementTRK();
  static std::unique_ptr<InterfaceChargementTRK>& unique();
  static InterfaceChargementTRK& creerSiBesoin();

  void initialiser();
  void demarrerModule();
  void boucle();
  void fermeture();
  void activerClique(bool oui);
  void clique();
  void arreterBoucle();

  std::deque<std::unique_ptr<ModuleChargementTRK>> listeModule_;
  ModuleChargementTRK* moduleEnCours_ = nullptr;
  bool finAuto_ = false;
  bool peutFinirAuto_ = true;
  bool fermetureEnCours_ = false;
  double alphaFermeture_ = 1;
  double derniereBoucle_ = 0;
  std::function<void()> fonctionFin_;
  dom::Node texteChargement_;
  dom::Node texteChargementSecondaire_;

  std::optional<platform::TimerId> departBoucle_;
  scene::Ticker* ticker_ = nullptr;  // the ticker the frame step is on, if any
  std::optional<std::size_t> idBoucle_;
  bool cliqueActif_ = false;
};

}  // namespace lks
