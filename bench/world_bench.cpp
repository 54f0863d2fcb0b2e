// One world frame natively: 1000 mobiles walking and standing among 10 000 flat decorations, with the
// camera following the player: sector visibility, mobile updates, projection, depth sort, light pass.
#include <benchmark/benchmark.h>

#include <ctime>
#include <memory>
#include <numbers>
#include <random>
#include <vector>

#include "game/_lksTrek/EtatTRK.hpp"
#include "game/_monde/MondeTRK.hpp"
#include "platform/system/native/virtual_clock.hpp"
#include "shared/outils/Mathematiques.hpp"

namespace {

using namespace lks;

constexpr double kCote = 4000;  // the map spans ±2000 units on each axis

void imageMonde(benchmark::State& state) {
  EtatTRK::reinitialiser();
  platform::VirtualClock::reset(0);
  Mathematiques::initialisationTableCosSin();
  std::mt19937 alea(15);
  std::uniform_real_distribution<double> position(-kCote / 2, kCote / 2);
  std::uniform_real_distribution<double> angle(0, 2 * std::numbers::pi);
  AplatTRK::alea = [&] { return std::uniform_real_distribution<double>(0, 1)(alea); };
  MondeTRK monde(1280, 720);

  auto joueur = std::make_unique<MobileTRK>();
  joueur->identifiantMobile = 1;
  joueur->estJoueurPrincipal = true;
  MobileTRK::joueurPrincipal = joueur.get();
  joueur->vitesseDeplacement = 150;
  monde.defCamera(joueur.get());
  MobileTRK& suivi = monde.ajouterMobile(std::move(joueur), true);
  suivi.deplacementVers(0.3);

  for (int i = 0; i < state.range(1); ++i) {
    auto aplat = std::make_unique<AplatTRK>();
    aplat->identifiantMobile = 100000 + i;
    aplat->indexTriage = static_cast<std::uint16_t>(i % 50);
    aplat->majPosition(position(alea), position(alea));
    if (i % 10 == 0) aplat->infoCommune.typeVent = InfoCommuneElement::VENT_CANOPEE;
    monde.ajouterAplat(std::move(aplat), true);
  }
  // Mobiles around the player, a third of them standing.
  std::uniform_real_distribution<double> pres(-700, 700);
  for (int i = 0; i < state.range(0); ++i) {
    auto mobile = std::make_unique<MobileTRK>();
    mobile->identifiantMobile = 10 + i;
    mobile->estStatique = i % 3 == 0;
    mobile->positionServeur.set(static_cast<float>(pres(alea)), static_cast<float>(pres(alea)));
    mobile->positionVirtuelle = mobile->positionServeur;
    mobile->vitesseDeplacement = 80;
    MobileTRK& ajoute = monde.ajouterMobile(std::move(mobile), true);
    if (!ajoute.estStatique) ajoute.deplacementVers(angle(alea));
  }
  // Everyone walks in circles, so that the crowd stays around the player however long the run.
  std::vector<MobileTRK*> marcheurs(monde.listeMobileDynamique());
  double temps = 0;
  const auto image = [&] {
    temps += 1000.0 / 60;
    for (MobileTRK* mobile : marcheurs) mobile->angleDeplacement += 0.01;
    platform::VirtualClock::advance(1000.0 / 60);
    monde.boucleMonde(temps, 1000.0 / 60, 1);
  };
  // Everything in reach displayed before measuring.
  for (int i = 0; i < 300; ++i) image();

  const std::clock_t debut = std::clock();
  for (auto _ : state) image();
  const double msProcesseur = 1000.0 * static_cast<double>(std::clock() - debut) / CLOCKS_PER_SEC;
  state.counters["ms_processeur"] = benchmark::Counter(msProcesseur, benchmark::Counter::kAvgIterations);
  state.counters["secteurs_visibles"] = static_cast<double>(monde.listeSecteurVisible().size());
  state.counters["mobiles_affiches"] = static_cast<double>(monde.coucheMobile().childCount());
  state.counters["aplats_affiches"] = static_cast<double>(monde.coucheSol().childCount());
  AplatTRK::alea = nullptr;
  MobileTRK::joueurPrincipal = nullptr;
}
BENCHMARK(imageMonde)->Args({1000, 10000})->Unit(benchmark::kMillisecond);

}  // namespace
