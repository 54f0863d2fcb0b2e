#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/outils/HasardTRK.hpp"

namespace lks {

class MobileTRK;
class Son;

// The sounds of one kind of creature: attack, death, hit, miss and the run loop. Every sound goes
// through the mobile's own `jouerSon`, so it fades with the distance to the local player.
class BibliothequeSonsTRK {
 public:
  // One sound to play; with several names, one of them is drawn at random.
  struct Entree {
    std::vector<std::string> noms;
    double volume = 1;
  };
  struct Table {
    std::vector<Entree> attaque;
    std::vector<Entree> mort;
    std::vector<Entree> touche;
    std::vector<Entree> rate;
    std::string boucleCourse;
  };

  BibliothequeSonsTRK(const Table& table, MobileTRK& mobile) : table_(table), mobile_(mobile) {}
  ~BibliothequeSonsTRK();

  void sonAttaque();
  void sonMort();
  // Only three hits in ten make a sound.
  void sonTouche();
  void raterCoup();
  const std::string& sonBoucleCourse() const { return table_.boucleCourse; }
  // While the creature runs or walks the run sound plays, quieter with the distance; otherwise it stops.
  void boucleSonCourse();
  void arreterCourse();

  // The draw of the hit sounds and of the alternatives; tests fix it.
  static inline double (*hasard)() = &hasardTRK;

 private:
  void jouer(const std::vector<Entree>& entrees);

  const Table& table_;
  MobileTRK& mobile_;
  std::shared_ptr<Son> sonCourse_;
};

class MoteurBibliothequeSonTRK {
 public:
  // The library of a code, none for a code without one.
  static std::unique_ptr<BibliothequeSonsTRK> recupBibliotheque(std::uint16_t code, MobileTRK& mobile);
};

}  // namespace lks
