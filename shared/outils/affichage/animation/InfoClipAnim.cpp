/*
 * Reads and writes clip descriptions in the binary form through ChaineOctet and in the JSON text
 * form, handing each child to InfoEnfantClipAnim. It also checks a library of descriptions for
 * self-nesting and excessive depth. Both readers validate the name first and number children in
 * read order. They rewrap any child error with the description's name, so the message points at
 * the faulty description. The writers emit fields in the order the matching reader expects.
 */
#include "shared/outils/affichage/animation/InfoClipAnim.hpp"

#include <algorithm>
#include <functional>
#include <unordered_set>

#include "shared/outils/ErreurZelk.hpp"
#include "shared/outils/affichage/animation/FormatClip.hpp"
#include "shared/outils/reseau/ChaineOctet.hpp"

namespace lks {
namespace {

void verifierNom(const std::string& nom) {
  if (!FormatClip::nomValide(nom)) throw ErreurZelk("Nom de description illisible : " + FormatClip::nomLisible(nom));
}

}  // namespace

InfoClipAnim InfoClipAnim::lire(ChaineOctet& donnees) {
  InfoClipAnim info;
  info.clipPrincipal = donnees.lBool();
  info.nom = donnees.lChaine();
  verifierNom(info.nom);
  info.nbImage = donnees.l16();
  info.jouerEnBoucle = donnees.lBool();
  // nbEqtiquette keeps the count as read. A frame repeated in the list overwrites its earlier
  // label, so indexEtiquette can hold fewer entries.
  info.nbEqtiquette = donnees.l8();
  for (int i = 0; i < info.nbEqtiquette; ++i) {
    const int image = donnees.l16();
    info.indexEtiquette[image] = donnees.lChaine();
  }
  // The child count is read inside the try, so a failure anywhere among the children is reported
  // under this description's name.
  try {
    const int nombreEnfants = donnees.l16();
    for (int i = 0; i < nombreEnfants; ++i) {
      info.listeEnfant.push_back(InfoEnfantClipAnim::lire(donnees, info.nbImage));
      // index is the child's position in the list.
      info.listeEnfant.back().index = i;
    }
  } catch (const ErreurZelk& erreur) {
    throw ErreurZelk("description " + info.nom + " : " + erreur.what());
  }
  return info;
}

void InfoClipAnim::ecrire(ChaineOctet& donnees) const {
  donnees.eBool(clipPrincipal).eChaine(nom).e16(static_cast<std::uint32_t>(nbImage)).eBool(jouerEnBoucle);
  // The label count is taken from the map rather than nbEqtiquette, so it always matches the
  // entries written after it.
  donnees.e8(static_cast<std::uint32_t>(indexEtiquette.size()));
  for (const auto& [image, etiquette] : indexEtiquette) donnees.e16(static_cast<std::uint32_t>(image)).eChaine(etiquette);
  donnees.e16(static_cast<std::uint32_t>(listeEnfant.size()));
  for (const auto& enfant : listeEnfant) enfant.ecrire(donnees);
}

InfoClipAnim InfoClipAnim::lireTexte(const nlohmann::ordered_json& objet) {
  InfoClipAnim info;
  info.nom = FormatClip::texte(objet, "nom");
  verifierNom(info.nom);
  info.nbImage = static_cast<int>(FormatClip::nombre(objet, "nbImg", 0));
  // Looping is the default in the text form: only "boucle": 1 turns it off, and any other number
  // keeps it on.
  info.jouerEnBoucle = FormatClip::nombre(objet, "boucle", 0) != 1;
  const auto evenements = objet.find("evt");
  if (evenements != objet.end() && evenements->is_object()) {
    for (const auto& [image, etiquette] : evenements->items()) {
      // Keys are frame numbers written as text. A non-integer key throws, while a label that is
      // not a string is skipped.
      if (etiquette.is_string()) info.indexEtiquette[FormatClip::entierTexte(image)] = etiquette.get<std::string>();
    }
  }
  // The count is derived from the map here, because the text form carries none.
  info.nbEqtiquette = static_cast<int>(info.indexEtiquette.size());
  const auto enfants = objet.find("enfants");
  // A missing or non-array "enfants" field gives a description with no children.
  if (enfants == objet.end() || !enfants->is_array()) return info;
  try {
    for (const auto& enfant : *enfants) {
      info.listeEnfant.push_back(InfoEnfantClipAnim::lireTexte(enfant, info.nbImage));
      info.listeEnfant.back().index = static_cast<int>(info.listeEnfant.size()) - 1;
    }
  } catch (const std::exception& erreur) {  // ours, or the JSON reader's
    throw ErreurZelk("description " + info.nom + " : " + erreur.what());
  }
  return info;
}

nlohmann::ordered_json InfoClipAnim::versTexte() const {
  nlohmann::ordered_json objet = nlohmann::ordered_json::object();
  objet["nom"] = nom;
  objet["nbImg"] = nbImage;
  // Only the non-default looping flag is written, mirroring lireTexte.
  if (!jouerEnBoucle) objet["boucle"] = 1;
  if (!indexEtiquette.empty()) {
    objet["evt"] = nlohmann::ordered_json::object();
    for (const auto& [image, etiquette] : indexEtiquette) objet["evt"][std::to_string(image)] = etiquette;
  }
  objet["enfants"] = nlohmann::ordered_json::array();
  for (const auto& enfant : listeEnfant) objet["enfants"].push_back(enfant.versTexte());
  return objet;
}

void InfoClipAnim::verifierImbrication(const BibliothequeClip& bibliotheque, const std::string& nomPrincipal) {
  // Depth-first over the names children refer to. The path holds the descriptions being expanded;
  // the levels below each finished description are remembered, so shared ones are walked once.
  std::unordered_set<std::string> chemin;
  std::unordered_map<std::string, int> niveaux;
  // Returns the number of levels below `nom`. A name missing from the library counts 0, so a
  // description whose children are all unknown names counts 1, and one with no children counts 0.
  std::function<int(const std::string&, int)> visiter = [&](const std::string& nom, int profondeur) -> int {
    const auto it = bibliotheque.find(nom);
    if (it == bibliotheque.end()) return 0;
    // A name already on the current path is a cycle: for A → B → A, this throws when A is reached
    // the second time.
    if (chemin.count(nom) != 0) throw ErreurZelk("Description imbriquée dans elle-même : " + nom);
    const auto connue = niveaux.find(nom);
    const int niveauxDessous = connue != niveaux.end() ? connue->second : -1;
    // The depth reached so far is checked, and for a description already walked, that depth plus
    // its known levels below. With a limit of 16, a shared description with 5 levels below met
    // again at depth 12 gives 17 and is refused without walking it again.
    if (profondeur > FormatClip::PROFONDEUR_MAX || profondeur + niveauxDessous > FormatClip::PROFONDEUR_MAX) {
      throw ErreurZelk("Descriptions imbriquées trop profondément : " + nom);
    }
    // -1 marks a description not yet walked.
    if (niveauxDessous >= 0) return niveauxDessous;
    chemin.insert(nom);
    int niveau = 0;
    for (const auto& enfant : it->second->listeEnfant) niveau = std::max(niveau, visiter(enfant.nom, profondeur + 1) + 1);
    // The name leaves the path once its children are done, so a description reached again through
    // another branch is not mistaken for a cycle.
    chemin.erase(nom);
    niveaux[nom] = niveau;
    return niveau;
  };
  visiter(nomPrincipal, 0);
}

}  // namespace lks
