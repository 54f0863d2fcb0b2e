#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "shared/outils/affichage/animation/InfoSequence.hpp"

namespace lks {

class ChaineOctet;
class ClipAnim;

// Which sequence of a child covers a frame, a later sequence winning where ranges overlap. Kept as
// ranges rather than one entry per frame, so memory follows the record's size, not the frame numbers
// it states; frames usually advance one by one, so the last range found is tried first.
class IndexSequence {
 public:
  explicit IndexSequence(const std::vector<InfoSequence>& sequences);
  // The position of the covering sequence, or -1.
  int recup(int image) const;

 private:
  struct Plage {
    int debut, fin, sequence;
  };
  std::vector<Plage> plages_;
  mutable std::size_t derniere_ = 0;
};

// A child of a clip description: what it shows and its sequences. The description's list holds the
// shared part; each clip instance holds its own copy (`copieInstance`) with the child clip it created.
struct InfoEnfantClipAnim {
  std::string nom;  // display code
  std::optional<double> ancrageX, ancrageY;  // whole pixels in the binary form
  std::shared_ptr<const std::vector<InfoSequence>> listeSequence;
  std::shared_ptr<const IndexSequence> indexSequence;
  int imageDepart = 0;
  int index = 0;

  // Per clip instance. The clip is owned here while hidden and by the parent's children while shown.
  ClipAnim* clip = nullptr;
  std::unique_ptr<ClipAnim> clipCache;
  bool estAffiche = false;
  bool aSaChronologie = false;  // the clip runs a timeline of its own; kept here, read every frame
  const InfoSequence* sequenceEnCours = nullptr;

  InfoEnfantClipAnim();
  InfoEnfantClipAnim(InfoEnfantClipAnim&&) noexcept;
  InfoEnfantClipAnim& operator=(InfoEnfantClipAnim&&) noexcept;
  ~InfoEnfantClipAnim();

  InfoEnfantClipAnim copieInstance() const;
  // The sequence covering `image`, or none.
  const InfoSequence* sequenceA(int image) const;
  bool aUnAncrage() const { return ancrageX.value_or(0) != 0 || ancrageY.value_or(0) != 0; }

  // `nombreImage` is the frame count of the description holding the child: a range past it is refused.
  static InfoEnfantClipAnim lire(ChaineOctet& donnees, int nombreImage);
  void ecrire(ChaineOctet& donnees) const;
  static InfoEnfantClipAnim lireTexte(const nlohmann::ordered_json& objet, int nombreImage);
  nlohmann::ordered_json versTexte() const;

 private:
  // Checks the ranges, links interpolated sequences to the next one and builds the frame index.
  void finaliser(std::vector<InfoSequence> sequences, int nombreImage);
};

}  // namespace lks
