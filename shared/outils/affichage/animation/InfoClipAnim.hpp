#pragma once

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "shared/outils/affichage/animation/InfoEnfantClipAnim.hpp"

namespace lks {

class ChaineOctet;
struct InfoClipAnim;

// The descriptions of one animation record by name, shared by every clip built from it.
using BibliothequeClip = std::unordered_map<std::string, std::shared_ptr<const InfoClipAnim>>;

// A clip description: a timeline of frames made of children keyed over frame ranges.
struct InfoClipAnim {
  bool clipPrincipal = false;
  std::string nom;
  int nbImage = 0;
  bool jouerEnBoucle = true;
  int nbEqtiquette = 0;
  std::map<int, std::string> indexEtiquette;  // frame to label, ascending
  std::vector<InfoEnfantClipAnim> listeEnfant;
  std::weak_ptr<const BibliothequeClip> bibliotheque;

  static InfoClipAnim lire(ChaineOctet& donnees);
  void ecrire(ChaineOctet& donnees) const;
  static InfoClipAnim lireTexte(const nlohmann::ordered_json& objet);
  nlohmann::ordered_json versTexte() const;

  // Refuses a description that contains itself, directly or through others, or nests deeper than
  // the format allows: building such a clip would never end.
  static void verifierImbrication(const BibliothequeClip& bibliotheque, const std::string& nomPrincipal);
};

}  // namespace lks
