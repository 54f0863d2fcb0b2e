/*
 * Builds each child of a clip description from the binary or JSON form and checks its name and
 * frame ranges. It freezes the sequence list as shared read-only data, together with an
 * IndexSequence that tells which sequence covers a frame. finaliser is the last step of both
 * readers and links each interpolated sequence to the next before the list is frozen. Clip
 * instances take their own copies through copieInstance, which share the sequence data and start
 * with no clip.
 */
#include "shared/outils/affichage/animation/InfoEnfantClipAnim.hpp"

#include <algorithm>
#include <queue>

#include "shared/outils/ErreurZelk.hpp"
#include "shared/outils/affichage/animation/ClipAnim.hpp"
#include "shared/outils/affichage/animation/FormatClip.hpp"
#include "shared/outils/reseau/ChaineOctet.hpp"

namespace lks {

IndexSequence::IndexSequence(const std::vector<InfoSequence>& sequences) {
  // Sweep the range bounds in order; between two bounds the latest sequence still open wins.
  std::vector<int> bornes;
  for (const auto& s : sequences) {
    // Empty or inverted ranges cover no frame and are left out.
    if (s.imageFin <= s.imageDepart) continue;
    bornes.push_back(s.imageDepart);
    bornes.push_back(s.imageFin);
  }
  std::sort(bornes.begin(), bornes.end());
  // Consecutive distinct bounds form elementary intervals, and the set of covering sequences does
  // not change inside one.
  bornes.erase(std::unique(bornes.begin(), bornes.end()), bornes.end());
  std::vector<int> ordre(sequences.size());
  for (std::size_t i = 0; i < ordre.size(); ++i) ordre[i] = static_cast<int>(i);
  // Sorting by start lets the sweep open each sequence once, when it passes that sequence's start.
  std::sort(ordre.begin(), ordre.end(), [&](int a, int b) { return sequences[a].imageDepart < sequences[b].imageDepart; });
  // A max-heap of positions, so the top is the latest sequence in the list, which wins an overlap.
  std::priority_queue<int> ouvertes;
  std::size_t suivante = 0;
  for (std::size_t k = 0; k + 1 < bornes.size(); ++k) {
    const int debut = bornes[k], fin = bornes[k + 1];
    while (suivante < ordre.size() && sequences[ordre[suivante]].imageDepart <= debut) {
      const auto& s = sequences[ordre[suivante]];
      if (s.imageFin > s.imageDepart) ouvertes.push(ordre[suivante]);
      ++suivante;
    }
    while (!ouvertes.empty() && sequences[ouvertes.top()].imageFin <= debut) ouvertes.pop();
    if (ouvertes.empty()) continue;
    // Adjacent intervals won by the same sequence merge. For example, sequence 0 over [0,10) and
    // sequence 1 over [5,8) give [0,5)→0, [5,8)→1 and [8,10)→0.
    if (!plages_.empty() && plages_.back().fin == debut && plages_.back().sequence == ouvertes.top()) {
      plages_.back().fin = fin;
    } else {
      plages_.push_back({debut, fin, ouvertes.top()});
    }
  }
}

int IndexSequence::recup(int image) const {
  if (plages_.empty()) return -1;
  const auto couvre = [image](const Plage& p) { return p.debut <= image && image < p.fin; };
  // The range found last time is tried first, then the one after it, so frame-by-frame playback
  // needs no search.
  if (couvre(plages_[derniere_])) return plages_[derniere_].sequence;
  if (derniere_ + 1 < plages_.size() && couvre(plages_[derniere_ + 1])) return plages_[++derniere_].sequence;
  // Otherwise a binary search finds the last range starting at or before `image`. Ranges can leave
  // gaps, so that range covers the frame only if the frame is before its end.
  const auto it = std::upper_bound(plages_.begin(), plages_.end(), image,
                                   [](int i, const Plage& p) { return i < p.debut; });
  // The frame lies before the first range.
  if (it == plages_.begin()) return -1;
  const auto trouvee = std::prev(it);
  if (!couvre(*trouvee)) return -1;
  derniere_ = static_cast<std::size_t>(trouvee - plages_.begin());
  return trouvee->sequence;
}

InfoEnfantClipAnim::InfoEnfantClipAnim() = default;
InfoEnfantClipAnim::InfoEnfantClipAnim(InfoEnfantClipAnim&&) noexcept = default;
InfoEnfantClipAnim& InfoEnfantClipAnim::operator=(InfoEnfantClipAnim&&) noexcept = default;
InfoEnfantClipAnim::~InfoEnfantClipAnim() = default;

// Copies the description part only. The per-instance fields (clip, clipCache, estAffiche,
// aSaChronologie, sequenceEnCours) start fresh, and the sequence list and index are shared through
// their shared_ptr.
InfoEnfantClipAnim InfoEnfantClipAnim::copieInstance() const {
  InfoEnfantClipAnim copie;
  copie.nom = nom;
  copie.ancrageX = ancrageX;
  copie.ancrageY = ancrageY;
  copie.listeSequence = listeSequence;
  copie.indexSequence = indexSequence;
  copie.imageDepart = imageDepart;
  copie.index = index;
  return copie;
}

const InfoSequence* InfoEnfantClipAnim::sequenceA(int image) const {
  const int position = indexSequence ? indexSequence->recup(image) : -1;
  // position indexes listeSequence, the same vector the index was built from in finaliser.
  return position < 0 ? nullptr : &(*listeSequence)[static_cast<std::size_t>(position)];
}

void InfoEnfantClipAnim::finaliser(std::vector<InfoSequence> sequences, int nombreImage) {
  if (!FormatClip::nomValide(nom)) throw ErreurZelk("Nom d'enfant illisible : " + FormatClip::nomLisible(nom));
  if (sequences.empty()) throw ErreurZelk("Enfant sans séquence : " + nom);
  for (std::size_t i = 0; i < sequences.size(); ++i) {
    // Only the end is bounded: with nombreImage 30, a range ending at 30 is accepted and one
    // ending at 31 is refused.
    if (sequences[i].imageFin > nombreImage) {
      throw ErreurZelk("Séquence de l'enfant " + nom + " au-delà de la dernière image (" +
                       std::to_string(sequences[i].imageFin) + " > " + std::to_string(nombreImage) + ")");
    }
    // Each interpolated sequence gets its differences to the next sequence in list order. This has
    // to happen before the list becomes const.
    if (i > 0 && sequences[i - 1].interpolationActive) sequences[i - 1].ajouterInterpolation(sequences[i]);
  }
  // imageDepart is the start of the first sequence in list order, which is not necessarily the
  // smallest start.
  imageDepart = sequences.front().imageDepart;
  auto partagees = std::make_shared<const std::vector<InfoSequence>>(std::move(sequences));
  // The index is built from the same vector it will later be used to look up.
  indexSequence = std::make_shared<const IndexSequence>(*partagees);
  listeSequence = std::move(partagees);
}

InfoEnfantClipAnim InfoEnfantClipAnim::lire(ChaineOctet& donnees, int nombreImage) {
  InfoEnfantClipAnim enfant;
  enfant.nom = donnees.lChaine();
  // The anchor is read only when the flag is set, as two signed 16-bit whole values.
  if (donnees.lBool()) {
    enfant.ancrageX = donnees.l16s();
    enfant.ancrageY = donnees.l16s();
  }
  const int nombreSequences = donnees.l16();
  std::vector<InfoSequence> sequences;
  for (int i = 0; i < nombreSequences; ++i) sequences.push_back(InfoSequence::lire(donnees));
  enfant.finaliser(std::move(sequences), nombreImage);
  return enfant;
}

void InfoEnfantClipAnim::ecrire(ChaineOctet& donnees) const {
  donnees.eChaine(nom);
  donnees.eBool(aUnAncrage());
  if (aUnAncrage()) {
    // The anchor is written as whole pixels: versEntier with factor 1 truncates, so a text anchor
    // of 2.5 comes back as 2.
    for (const double v : {ancrageX.value_or(0), ancrageY.value_or(0)}) {
      donnees.e16(static_cast<std::uint32_t>(FormatClip::versEntier(v, 1)));
    }
  }
  donnees.e16(static_cast<std::uint32_t>(listeSequence->size()));
  for (const auto& s : *listeSequence) s.ecrire(donnees);
}

// A missing or non-array "seq" field gives no sequences, which finaliser refuses.
InfoEnfantClipAnim InfoEnfantClipAnim::lireTexte(const nlohmann::ordered_json& objet, int nombreImage) {
  InfoEnfantClipAnim enfant;
  enfant.nom = FormatClip::texte(objet, "nom");
  if (const auto* ancrage = FormatClip::liste(objet, "acc", 2)) {
    enfant.ancrageX = (*ancrage)[0].get<double>();
    enfant.ancrageY = (*ancrage)[1].get<double>();
  }
  std::vector<InfoSequence> sequences;
  const auto it = objet.find("seq");
  if (it != objet.end() && it->is_array()) {
    for (const auto& s : *it) sequences.push_back(InfoSequence::lireTexte(s));
  }
  enfant.finaliser(std::move(sequences), nombreImage);
  return enfant;
}

nlohmann::ordered_json InfoEnfantClipAnim::versTexte() const {
  nlohmann::ordered_json objet = nlohmann::ordered_json::object();
  objet["nom"] = nom;
  // An anchor of (0, 0) is not written, matching aUnAncrage.
  if (aUnAncrage()) objet["acc"] = {ancrageX.value_or(0), ancrageY.value_or(0)};
  objet["seq"] = nlohmann::ordered_json::array();
  for (const auto& s : *listeSequence) objet["seq"].push_back(s.versTexte());
  return objet;
}

}  // namespace lks
