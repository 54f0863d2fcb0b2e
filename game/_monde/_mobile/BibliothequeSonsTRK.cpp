/*
 * Keeps a fixed table of creature sound sets keyed by code and plays them through one mobile.
 * recupBibliotheque finds a code's table and builds a library bound to that table and mobile. Each
 * action plays every entry of one list, drawing a name at random where an entry has several. The
 * run loop is one sound created on first need and kept in sonCourse_. Each upkeep call sets its
 * volume from the mobile's distance factor, and it stops when the creature stops running or
 * walking, or when the library is destroyed.
 */
#include "game/_monde/_mobile/BibliothequeSonsTRK.hpp"

#include <map>

#include "game/_monde/_mobile/MobileTRK.hpp"
#include "shared/outils/affichage/animation/ClipAnim.hpp"
#include "shared/outils/son/MoteurSon.hpp"

namespace lks {
namespace {

// sonTouche plays only when the draw falls below this.
constexpr double kChanceSonTouche = 0.3;

using Table = BibliothequeSonsTRK::Table;

// The map is built on first call and lives until the program ends, which keeps the table_
// references held by libraries valid. Codes 1 to 4 have empty miss lists, so raterCoup is silent
// for them. Code 1000 plays two attack entries and has no death or hit sounds.
const std::map<std::uint16_t, Table>& tables() {
  // Per code: attack, death, hit, miss, run loop.
  static const std::map<std::uint16_t, Table> index{
      {1, {{{{"bibli/1/attaque"}, 0.5}}, {{{"bibli/1/mort"}, 0.5}}, {{{"bibli/1/touche"}, 0.5}}, {}, "bibli/1/course"}},
      {2, {{{{"bibli/2/attaque"}, 0.5}}, {{{"bibli/2/mort"}, 0.5}}, {{{"bibli/2/touche"}, 0.5}}, {}, ""}},
      {3, {{{{"bibli/1/attaque"}, 0.5}}, {{{"bibli/3/mort"}, 0.8}}, {{{"bibli/3/touche"}, 0.7}}, {}, ""}},
      {4, {{{{"tranchant4"}, 0.75}}, {{{"bibli/4/mort"}, 0.75}}, {{{"bibli/4/touche"}, 0.75}}, {}, ""}},
      {1000, {{{{"coup1", "coup2"}, 0.2}, {{"bibli/1000/attaque"}, 0.7}}, {}, {}, {{{"coup1", "coup2"}, 0.3}}, ""}},
  };
  return index;
}

}  // namespace

BibliothequeSonsTRK::~BibliothequeSonsTRK() { arreterCourse(); }

void BibliothequeSonsTRK::arreterCourse() {
  if (sonCourse_ && sonCourse_->lectureEnCours()) sonCourse_->stop();
}

void BibliothequeSonsTRK::jouer(const std::vector<Entree>& entrees) {
  for (const Entree& entree : entrees) {
    // Every entry plays in order, each with one of its names chosen by indiceAuHasard from a draw
    // of hasard.
    mobile_.jouerSon(entree.noms[indiceAuHasard(entree.noms.size(), hasard())], entree.volume);
  }
}

void BibliothequeSonsTRK::sonAttaque() { jouer(table_.attaque); }
void BibliothequeSonsTRK::sonMort() { jouer(table_.mort); }
void BibliothequeSonsTRK::raterCoup() { jouer(table_.rate); }

void BibliothequeSonsTRK::sonTouche() {
  // With hasard fixed in tests, 0.29 plays a sound and 0.3 does not.
  if (table_.touche.empty() || hasard() >= kChanceSonTouche) return;
  jouer(table_.touche);
}

void BibliothequeSonsTRK::boucleSonCourse() {
  const ClipAnim* creature = mobile_.creature();
  // Only the animations "course" and "marche" count; a mobile with no creature never runs.
  const bool court = creature && (creature->nomAnimEnCours == "course" || creature->nomAnimEnCours == "marche");
  const auto facteur = court ? mobile_.facteurDistanceSon(0) : std::nullopt;
  if (!facteur) {
    arreterCourse();
    return;
  }
  // The loop is created once at volume 1 and set to repeat; later calls only adjust its volume and
  // restart it if it has stopped, for example after arreterCourse.
  if (!sonCourse_) {
    sonCourse_ = MoteurSon::jouerEffet(table_.boucleCourse, 1, 0, false);
    sonCourse_->jouerEnBoucle();
  }
  sonCourse_->defVolume(*facteur);
  if (!sonCourse_->lectureEnCours()) sonCourse_->lecture();
}

std::unique_ptr<BibliothequeSonsTRK> MoteurBibliothequeSonTRK::recupBibliotheque(std::uint16_t code,
                                                                                 MobileTRK& mobile) {
  const auto it = tables().find(code);
  // A code with no table gives null, so callers must handle a mobile without a library.
  if (it == tables().end()) return nullptr;
  return std::make_unique<BibliothequeSonsTRK>(it->second, mobile);
}

}  // namespace lks
