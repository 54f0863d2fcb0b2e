/*
 * Shows the player's main job and secondary job in one window that the server refreshes with the
 * full state. afficher parses the state, creates the instance once and passes the state to
 * majInterface. majInterface stores the job list, resolves the main and secondary jobs to pointers
 * into it and redraws the overview. The window is added only when the message asks to open it, so
 * a refresh of a closed window only updates its contents. Three modes share one scrolling content
 * area, and a pick sends a change request without changing anything locally until the server sends
 * a new state.
 */
#include "game/interfaces/metiers/InterfaceMetierTRK.hpp"

#include <string>
#include <utility>

#include "game/_lksTrek/LKSTrek.hpp"
#include "game/_lksTrek/ProtoTRK.hpp"
#include "game/interfaces/TexteTraduitTRK.hpp"
#include "shared/interface/Couleur.hpp"
#include "shared/interface/rovudaz/elements/I_Image.hpp"
#include "shared/outils/TradZelk.hpp"
#include "shared/outils/reseau/ProtoMZelk.hpp"

namespace lks {
namespace {

// Translucent backdrop of the tiles, descriptions and skill boxes.
constexpr const char* kFondVignette = "#0000004C";
constexpr int kLargeurBouton = 150;

I_Image& image(I_Conteneur& parent, const std::string& chemin) {
  return parent.creer<I_Image>(LKSTrek::recupImageDistance(chemin));
}

// A button of the lists and the overview: 150px, centred.
I_Bouton& boutonChoix(I_Conteneur& parent, const std::string& cle, I_Element::ActionClique clique) {
  auto& bouton = boutonTraduit(parent, cle, std::move(clique));
  bouton.defLargeur(kLargeurBouton).margeAuto();
  return bouton;
}

}  // namespace

void InterfaceMetierTRK::initialisationPaquets(ProtoMZelk& protocole) {
  protocole.ajouterPaquet(ProtoTRK::C_AFFICHER_INTERFACE_METIER, &InterfaceMetierTRK::afficher);
}

InterfaceMetierTRK::InterfaceMetierTRK() {
  // The title-bar button goes back one level through boutonTitre instead of always closing the
  // window.
  fenetreTraduite(fenetre_, "$ui.metiers", [this](I_Conteneur&) { boutonTitre(); });
  fenetre_.centrerAuto();
  fenetre_.defLargeur(800).defHauteurMax(600);
  fenetre_.etirerContenu();
  fenetre_.activerSouris();
  // Every mode clears and refills this one scrolling row.
  contenu_ = &fenetre_.nouvelleLigne();
  contenu_->activerAscenseur();
  contenu_->etirer();
}

void InterfaceMetierTRK::afficher(MsgZelk& message) {
  // Fields are read in wire order: the open flag, the main job, the secondary-unlocked flag, the
  // secondary job and the secondary skill, then a count and that many jobs.
  const bool ouvrir = message.lBool();
  Etat etat;
  etat.principal = message.l16();
  etat.secondaireDebloque = message.lBool();
  etat.secondaire = message.l16();
  etat.competenceSecondaire = message.l16();
  // The count is one byte, so there are at most 255 jobs. A count of 0 leaves an empty list, and
  // both jobs then resolve to none.
  const std::uint8_t nombre = message.l8();
  for (int n = 0; n < nombre; ++n) {
    Metier metier;
    metier.id = message.l8();
    metier.competence1 = message.l16();
    metier.competence2 = message.l16();
    etat.metiers.push_back(metier);
  }
  if (!instance_) instance_.reset(new InterfaceMetierTRK());
  instance_->majInterface(std::move(etat));
  // Without the open flag the state is refreshed but the window is not added.
  if (ouvrir) LKSTrek::ajouterInterface(instance_->fenetre_);
}

void InterfaceMetierTRK::fermer() {
  if (instance_) instance_->fenetre_.retirer();
}

void InterfaceMetierTRK::majInterface(Etat etat) {
  // The list is replaced before resolving because the two job pointers point into metiers_ and
  // stay valid only until the next replacement.
  metiers_ = std::move(etat.metiers);
  metierPrincipal_ = trouver(etat.principal);
  metierSecondaire_ = trouver(etat.secondaire);
  metierSecondaireDebloque_ = etat.secondaireDebloque;
  competenceSecondaire_ = etat.competenceSecondaire;
  // Every new state returns to the overview, dropping any list being browsed.
  afficherListe(Mode::APERCU);
}

const InterfaceMetierTRK::Metier* InterfaceMetierTRK::trouver(std::uint16_t id) const {
  // Id 0 and ids absent from the list both resolve to no job, which is shown as an empty tile.
  if (id == 0) return nullptr;
  for (const auto& metier : metiers_) {
    if (metier.id == id) return &metier;
  }
  return nullptr;
}

void InterfaceMetierTRK::boutonTitre() {
  // From a list the title button returns to the overview; from the overview it closes the window.
  if (mode_ == Mode::APERCU) {
    fermer();
  } else {
    afficherListe(Mode::APERCU);
  }
}

void InterfaceMetierTRK::afficherListe(Mode mode) {
  mode_ = mode;
  // vider drops the previous mode's widgets, including their click closures, before the new ones
  // are built.
  contenu_->vider();
  switch (mode) {
    case Mode::APERCU:
      TradZelk::definirTraduction(fenetre_.titre, "$ui.metiers");
      dessinerApercu();
      break;
    case Mode::LISTE_PRINCIPAL:
      TradZelk::definirTraduction(fenetre_.titre, "$ui.metierPrincipal");
      dessinerListePrincipal();
      break;
    case Mode::LISTE_SECONDAIRE:
      TradZelk::definirTraduction(fenetre_.titre, "$ui.metierSecondaire");
      dessinerListeSecondaire();
      break;
  }
}

I_Conteneur& InterfaceMetierTRK::creerVignetteMetier(I_Conteneur& parent, const Metier* metier, bool secondaire,
                                                      bool avecCompetences) {
  auto& vignette = parent.nouvelleColonne();
  vignette.defLargeur(240).defHauteur(280).nePasEcraser();
  // A main job tile is always unlocked; a secondary one is unlocked only when the state says so.
  const bool debloque = !secondaire || metierSecondaireDebloque_;
  // A locked secondary slot shows "not available" with a padlock even when a job is set; an
  // unlocked empty slot shows "none".
  if (metier == nullptr || !debloque) {
    auto& vide = vignette.nouvelleColonne();
    vide.defHauteur(230).defCSS({{"background-color", kFondVignette}, {"margin-left", "20px"}});
    vide.justifierEnfants("center").alignementEnfants("center");
    auto& texte = texteTraduit(vide, debloque ? "$ui.aucun" : "$ui.nonDisponible");
    texte.defAlignement("center");
    vide.ajouterElement(texte);
    if (!debloque) {
      auto& cadenas = image(vide, "interface/metiers/cadenas.png");
      cadenas.defCSS("margin-top", "45px");
      vide.ajouterElement(cadenas);
    }
    return vignette;
  }
  const std::string id = std::to_string(metier->id);
  auto& entete = vignette.nouvelleLigne();
  entete.alignementEnfants("center");
  entete.defCSS({{"background-color", kFondVignette}, {"padding", "0.5em"}, {"margin-left", "20px"},
                 {"position", "relative"}, {"z-index", "1"}});
  auto& icone = image(entete, "interface/metiers/icone-metier-" + id + ".png");
  icone.defCSS({{"margin-top", "-15px"}, {"margin-bottom", "-15px"}, {"margin-left", "-30px"}});
  auto& nom = texteTraduit(entete, "$metier.nom." + id);
  nom.defCouleur(Couleur::_ORANGE).defTaille("1.2em");
  entete.ajouterElement(icone, nom);
  auto& apercu = image(vignette, "interface/metiers/preview-metier-" + id + ".png");
  apercu.defCSS({{"margin-top", "-9px"}, {"position", "relative"}, {"z-index", "0"}});
  vignette.ajouterElement(apercu);
  if (avecCompetences) {
    std::vector<std::uint16_t> competences;
    // The main job shows both skills. The secondary job shows only the skill matching
    // competenceSecondaire_, and none when neither matches. For example, skills 11 and 12 with
    // competenceSecondaire_ 12 show only comp/12.png.
    if (!secondaire) {
      competences = {metier->competence1, metier->competence2};
    } else if (competenceSecondaire_ == metier->competence1) {
      competences = {metier->competence1};
    } else if (competenceSecondaire_ == metier->competence2) {
      competences = {metier->competence2};
    }
    auto& ligne = vignette.nouvelleLigne();
    ligne.justifierEnfants("center").defCSS({{"margin-top", "-40px"}, {"position", "relative"}, {"z-index", "1"}});
    for (std::size_t n = 0; n < competences.size(); ++n) {
      auto& icone = image(ligne, "comp/" + std::to_string(competences[n]) + ".png");
      // Only a pair of icons is spaced apart; a single icon stays centred.
      if (n == 0 && competences.size() > 1) icone.defCSS("margin-right", "20px");
      ligne.ajouterElement(icone);
    }
  }
  return vignette;
}

void InterfaceMetierTRK::dessinerApercu() {
  contenu_->justifierEnfants("space-evenly");
  const struct {
    const char* titre;
    const Metier* metier;
    bool secondaire;
    Mode liste;
  } colonnes[] = {{"$ui.metierPrincipal", metierPrincipal_, false, Mode::LISTE_PRINCIPAL},
                  {"$ui.metierSecondaire", metierSecondaire_, true, Mode::LISTE_SECONDAIRE}};
  for (const auto& c : colonnes) {
    auto& colonne = contenu_->nouvelleColonne();
    auto& titre = texteTraduit(colonne, c.titre);
    titre.defCouleur(Couleur::DORE).defTaille("1.3em").defAlignement("center");
    colonne.ajouterElement(titre);
    creerVignetteMetier(colonne, c.metier, c.secondaire, true);
    const Mode liste = c.liste;
    auto& modifier = boutonChoix(colonne, "$ui.modifier", [this, liste](dom::Event&) { afficherListe(liste); });
    // The secondary list cannot be opened while the secondary slot is locked.
    if (c.secondaire && !metierSecondaireDebloque_) modifier.desactiver();
    colonne.ajouterElement(modifier);
  }
}

void InterfaceMetierTRK::dessinerListePrincipal() {
  contenu_->justifierEnfants("flex-start");
  auto& liste = contenu_->nouvelleColonne();
  liste.espacement("2em");
  for (const auto& metier : metiers_) {
    auto& ligne = liste.nouvelleLigne();
    creerVignetteMetier(ligne, &metier, false, true);
    auto& colonne = ligne.nouvelleColonne();
    auto& description = colonne.nouvelleColonne();
    description.activerAscenseur();
    description.defLargeur(480).defHauteur(200);
    description.defCSS("background-color", kFondVignette);
    auto& texte = texteTraduit(description, "$metier.desc." + std::to_string(metier.id));
    texte.multiligne();
    description.ajouterElement(texte);
    // Comparing pointers works because metierPrincipal_ points into metiers_, the vector iterated
    // here.
    const bool actif = &metier == metierPrincipal_;
    const std::uint16_t id = metier.id;
    auto& bouton = boutonChoix(colonne, actif ? "$ui.metierActif" : "$ui.choisir",
                               [id](dom::Event&) { LKSTrek::envoyerSiLance(ProtoTRK::demandeChangementMetier(true, id)); });
    // The button is shifted up so it overlaps the bottom of the description box.
    bouton.translation(0, "-75%");
    if (actif) bouton.desactiver();
    colonne.ajouterElement(bouton);
  }
}

void InterfaceMetierTRK::dessinerListeSecondaire() {
  contenu_->justifierEnfants("flex-start");
  auto& liste = contenu_->nouvelleColonne();
  liste.espacement("2em");
  for (const auto& metier : metiers_) {
    // The current main job is not offered as a secondary one.
    if (&metier == metierPrincipal_) continue;
    auto& ligne = liste.nouvelleLigne();
    creerVignetteMetier(ligne, &metier, true, false);
    // Each job gets one column per skill, each with its own button, because the secondary choice
    // is a job and one of its two skills together.
    for (const std::uint16_t competence : {metier.competence1, metier.competence2}) {
      auto& colonne = ligne.nouvelleColonne();
      colonne.alignementEnfants("center");
      auto& icone = image(colonne, "comp/" + std::to_string(competence) + ".png");
      icone.defCSS({{"position", "relative"}, {"z-index", "1"}});
      auto& boite = colonne.nouvelleColonne();
      boite.activerAscenseur();
      boite.defLargeur(220).defHauteur(140);
      boite.defCSS({{"background-color", kFondVignette},
                    {"margin-top", "-40px"},
                    {"padding-top", "40px"},
                    {"padding-bottom", "1em"},
                    {"user-select", "text"}});
      auto& texte = texteTraduit(boite, "$comp.desc." + std::to_string(competence));
      texte.multiligne();
      boite.ajouterElement(texte);
      // A button is active only when both the job and the skill match the current secondary
      // choice, so the same job with its other skill stays selectable.
      const bool active = &metier == metierSecondaire_ && competence == competenceSecondaire_;
      const std::uint16_t id = metier.id;
      // The flag is false here and true in the main list, and only this request carries a skill.
      auto& bouton = boutonChoix(colonne, active ? "$ui.competenceActive" : "$ui.choisir", [id, competence](dom::Event&) {
        LKSTrek::envoyerSiLance(ProtoTRK::demandeChangementMetier(false, id, competence));
      });
      bouton.translation(0, "-75%");
      if (active) bouton.desactiver();
      colonne.ajouterElement(icone, boite, bouton);
    }
  }
}

}  // namespace lks
