// One world frame natively with 300 effects at once around the player (effect clips carried in the
// world, ground marks, scaled marks, area previews and damage numbers over creatures) and 50 mobiles each
// keeping a looping sound in step with its distance to the player, per frame (in µs: the frame is far under
// a millisecond).
#include <benchmark/benchmark.h>

#include <ctime>
#include <memory>
#include <random>
#include <string>
#include <string_view>

#include "game/_lksTrek/EtatTRK.hpp"
#include "game/_lksTrek/LKSTrek.hpp"
#include "game/_monde/MondeTRK.hpp"
#include "platform/system/clock.hpp"
#include "platform/system/native/virtual_clock.hpp"
#include "shared/outils/Mathematiques.hpp"
#include "shared/outils/affichage/animation/ClipAnim.hpp"

namespace {

using namespace lks;

constexpr double kImageMs = 1000.0 / 60;
constexpr double kLongtemps = 3600000;
constexpr int kCodeFX = 7;
constexpr int kCreatures = 20;
constexpr int kSonneurs = 50;

// A 24-frame effect of three moving parts.
std::string effetEnTexte() {
  std::string enfants;
  for (int i = 0; i < 3; ++i) {
    enfants += std::string(i ? "," : "") + R"({"nom":"@fx/etincelle.png","acc":[0.5,0.5],"seq":[)" +
               R"({"plage":"0>24","px":)" + std::to_string(i * 10 - 10) + R"(,"py":-20,"r":1,"ex":1.5,"a":-0.8}]})";
  }
  return R"(A#{"clip":[{"nom":"fx","nbImg":24,"enfants":[)" + enfants + "]}]}";
}

class SceneEffets {
 public:
  explicit SceneEffets(int nombre) : nombre_(nombre) {
    Mathematiques::initialisationTableCosSin();
    ClipAnim::defBibliotheque("/absent/", "1");
    LKSTrek::indexFX[kCodeFX].clip = std::make_unique<ClipAnim>(std::string_view(effetEnTexte()));
    monde_ = std::make_unique<MondeTRK>(1280, 720);
    auto joueur = std::make_unique<MobileTRK>();
    joueur->identifiantMobile = 1;
    joueur->estJoueurPrincipal = true;
    MobileTRK::joueurPrincipal = joueur.get();
    monde_->defCamera(joueur.get());
    monde_->ajouterMobile(std::move(joueur));
    for (int i = 0; i < kCreatures; ++i) {
      auto creature = std::make_unique<MobileTRK>();
      creature->identifiantMobile = 100 + i;
      creature->positionServeur.set(static_cast<float>(place()), static_cast<float>(place()));
      monde_->ajouterMobile(std::move(creature));
    }
    // Mobiles wandering around the player, each with a looping sound faded by its distance.
    for (int i = 0; i < kSonneurs; ++i) {
      auto sonneur = std::make_unique<MobileTRK>();
      sonneur->identifiantMobile = 200 + i;
      sonneur->positionServeur.set(static_cast<float>(place()), static_cast<float>(place()));
      monde_->ajouterMobile(std::move(sonneur)).jouerSon("ambiance/feu", 0.8, true);
    }
    // A fifth of each kind but the numbers, which come and go.
    const int part = nombre / 5;
    for (int i = 0; i < part; ++i) {
      monde_->ajouterFX(kCodeFX, place(), place(), 0, static_cast<std::uint8_t>(i % 2), kLongtemps);
      monde_->ajouterFXSol(1, place(), place(), 0, 150, kLongtemps, 0xFF8800);
      monde_->fxEchelleAplat(2, place(), place(), 50, 200, kLongtemps, 1, 128);
      monde_->ajouterApercuZoneEffet(static_cast<std::uint16_t>(i), 1, place(), place(), 150, kLongtemps);
    }
    nombreChiffres_ = nombre - 4 * part;
  }
  ~SceneEffets() {
    monde_.reset();
    EtatTRK::reinitialiser();
  }
  SceneEffets(const SceneEffets&) = delete;
  SceneEffets& operator=(const SceneEffets&) = delete;

  void image() {
    // Numbers last under two seconds: the ones gone are replaced on the same creatures.
    for (auto n = monde_->listeChiffre().size(); n < static_cast<std::size_t>(nombreChiffres_); ++n) {
      monde_->afficherEffetChiffre(100 + static_cast<int>(n) % kCreatures, 1, 2, 42, true);
    }
    platform::VirtualClock::advance(kImageMs);
    temps_ += kImageMs;
    monde_->boucleMonde(temps_, kImageMs, 1);
  }
  std::size_t sons() const {
    std::size_t sons = 0;
    for (const MobileTRK* mobile : monde_->listeMobileDynamique()) sons += mobile->listeSonEnCours().size();
    return sons;
  }
  std::size_t effets() const {
    std::size_t porteurs = 0;
    for (const MobileTRK* mobile : monde_->listeMobileDynamique()) porteurs += mobile->identifiantMobile <= 0 ? 1 : 0;
    return porteurs + monde_->listeFXSol().size() + monde_->listeChiffre().size() + static_cast<std::size_t>(nombre_ / 5);
  }

 private:
  double place() { return std::uniform_real_distribution<double>(-400, 400)(alea_); }

  int nombre_;
  int nombreChiffres_ = 0;
  double temps_ = 0;
  std::mt19937 alea_{17};
  std::unique_ptr<MondeTRK> monde_;
};

void effetsMonde(benchmark::State& state) {
  EtatTRK::reinitialiser();
  platform::VirtualClock::reset(0);
  SceneEffets scene(static_cast<int>(state.range(0)));
  for (int i = 0; i < 60; ++i) scene.image();
  const std::clock_t debut = std::clock();
  for (auto _ : state) scene.image();
  const double usProcesseur = 1e6 * static_cast<double>(std::clock() - debut) / CLOCKS_PER_SEC;
  state.counters["us_processeur"] = benchmark::Counter(usProcesseur, benchmark::Counter::kAvgIterations);
  state.counters["effets"] = static_cast<double>(scene.effets());
  state.counters["sons"] = static_cast<double>(scene.sons());
}
BENCHMARK(effetsMonde)->Arg(300)->Unit(benchmark::kMicrosecond);

}  // namespace
