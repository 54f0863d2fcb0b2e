/*
 * Server-driven talents window. afficher decodes a C_ARBRE_TALENTS message into a Message, makes
 * the single window on the first valid one, and remplir copies the state in and redraws: tab
 * colours, the tree list (rebuilt only when the kind or the trees' talent lists change), each
 * talent's look, level, experience bar, points and the description panel. Clicks change nothing
 * locally: each sends a request, and the server's answer comes back through afficher. paliers_
 * maps a tree id to its six tier boxes; construireArbres fills it and palier and
 * majApparenceTalent read it.
 */
#include "game/interfaces/talents/InterfaceTalents.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "game/_lksTrek/LKSTrek.hpp"
#include "game/_lksTrek/ProtoTRK.hpp"
#include "game/interfaces/BarreXPTRK.hpp"
#include "game/interfaces/TexteTraduitTRK.hpp"
#include "platform/system/console.hpp"
#include "shared/interface/rovudaz/elements/I_Bouton.hpp"
#include "shared/interface/rovudaz/elements/I_Image.hpp"
#include "shared/interface/rovudaz/elements/I_Texte.hpp"
#include "shared/outils/TradZelk.hpp"
#include "shared/outils/reseau/ProtoMZelk.hpp"

namespace lks {
namespace {

constexpr const char* kFondSombre = "#00000050";
constexpr const char* kCouleurOngletChoisi = "#44662c";
constexpr const char* kPolice = "police-nom,Verdana";
// The tiers of each of the four columns; the two of a column are alternatives.
constexpr std::array<std::array<int, 2>, 4> kColonnes{{{1, 0}, {2, 3}, {4, 0}, {5, 6}}};

// Gives the other tier of the same column in kColonnes. Tiers 1 and 4 stand alone in their
// columns, so they and any out-of-range tier get 0, meaning no alternative.
int alternative(int palier) {
  switch (palier) {
    case 2: return 3;
    case 3: return 2;
    case 5: return 6;
    case 6: return 5;
    default: return 0;
  }
}

// The result serves both as an image source and inside CSS url(...) values.
std::string image(const std::string& chemin) { return LKSTrek::recupImageDistance(chemin); }

}  // namespace

// Tiers 1 to 6 give 1 + round(2(p-1)/3): 1 + 0, 1 + round(0.67), 1 + round(1.33), 1 + 2, 1 +
// round(2.67), 1 + round(3.33), that is 1, 2, 2, 3, 4, 4. Only tiers 2, 3, 5 and 6 can be free:
// tier 5 with tier 6 owned costs 0, while tier 4 never does.
int InterfaceTalents::prixPalier(int palier, bool alternativePossedee) {
  if (alternativePossedee && alternative(palier) != 0) return 0;
  return 1 + static_cast<int>(std::lround(2.0 * (palier - 1) / 3));
}

void InterfaceTalents::initialisationPaquets(ProtoMZelk& protocole) {
  protocole.ajouterPaquet(ProtoTRK::C_ARBRE_TALENTS, &InterfaceTalents::afficher);
}

// Wire order: u8 kind, u16 selected talent, u16 tree count; per tree u16 id, u8 talent count and
// per talent u16 code, bool owned, bool unlockable; then u16 points, u16 level, s32 experience,
// s32 experience needed.
void InterfaceTalents::afficher(MsgZelk& message) {
  Message lu;
  lu.type = message.l8();
  lu.talentSelectionne = message.l16();
  const std::uint16_t nombreArbres = message.l16();
  for (int a = 0; a < nombreArbres; ++a) {
    Arbre arbre;
    arbre.id = message.l16();
    const std::uint8_t nombreTalents = message.l8();
    for (int t = 0; t < nombreTalents; ++t) {
      Talent talent;
      talent.code = message.l16();
      talent.possede = message.lBool();
      talent.deblocable = message.lBool();
      talent.arbre = arbre.id;
      // A talent's tier is its position in the tree's list, counted from 1.
      talent.palier = t + 1;
      // A tree has six tiers: talents past the sixth are read and left out.
      if (t < NOMBRE_PALIERS) {
        arbre.talents.push_back(talent.code);
        // Talents are keyed by code alone; if two entries share a code, the later one replaces the
        // earlier in the map.
        lu.talents[talent.code] = talent;
      }
    }
    // A tree with fewer talents is still kept; its missing tiers get boxes without an icon or a
    // click in construireArbres.
    if (nombreTalents != NOMBRE_PALIERS) {
      platform::logError("Arbre de talents " + std::to_string(arbre.id) + " : " + std::to_string(nombreTalents) +
                         " talents au lieu de 6.");
    }
    lu.arbres.push_back(std::move(arbre));
  }
  lu.points = message.l16();
  lu.niveau = message.l16();
  lu.experience = message.l32s();
  lu.experienceRequise = message.l32s();
  // The whole message is read before this check; an unknown kind then changes nothing, not even
  // creating the window.
  if (lu.type >= NOMBRE_TYPES) {
    platform::logError("Arbres de talents : type inconnu " + std::to_string(lu.type) + ".");
    return;
  }
  if (!instance_) instance_.reset(new InterfaceTalents());
  instance_->remplir(std::move(lu));
  // Called on every answer, since closing the window only removes it and keeps the instance.
  LKSTrek::ajouterInterface(instance_->fenetre_);
}

// Builds the layout once: on the left a tab per kind above a scrolling tree list, on the right the
// level badge, the experience bar, the points text and the description panel. The pointers kept
// here are what remplir later updates.
InterfaceTalents::InterfaceTalents() {
  // Closing removes the window from display; the instance stays for the next answer.
  fenetreTraduite(fenetre_, "$talents", [](I_Conteneur& fenetre) { fenetre.retirer(); });
  fenetre_.afficherFondUni("#0000007F", "0.2em", 10);
  fenetre_.defHauteur("65vh").defHauteurMax(600);
  fenetre_.centrerAuto();
  fenetre_.activerSouris();

  auto& gauche = fenetre_.nouvelleColonne();
  gauche.defLargeurMin(455).defCSS("overflow", "hidden");
  auto& rangeeOnglets = gauche.nouvelleLigne();
  rangeeOnglets.justifierEnfants("space-evenly");
  for (std::uint8_t type = 0; type < NOMBRE_TYPES; ++type) {
    auto& onglet = rangeeOnglets.nouvelleColonne();
    onglet.alignementEnfants("center");
    onglet.defCSS({{"padding", "0.4em 0.5em"}, {"border-radius", "0.6em"}, {"flex-basis", "30%"}});
    onglet.ajouterElement(texteTraduit(onglet, "$talent.type." + std::to_string(type)));
    onglet.activerSouris();
    // The lambda captures this, which the single instance keeps valid while its tabs exist.
    onglet.rendreCliquable([this, type](dom::Event&) { cliquerOnglet(type); });
    onglets_[type] = &onglet;
  }
  listeArbres_ = &gauche.nouvelleColonne();
  listeArbres_->activerAscenseur();
  listeArbres_->etirer();

  auto& droite = fenetre_.nouvelleColonne();
  droite.defLargeur(560).etirer();
  auto& badge = droite.nouvelleColonne();
  badge.defHauteur(84).alignementEnfants("center").justifierEnfants("center");
  // The negative bottom margin pulls the gauge up under the badge, and z-index 1 keeps the badge
  // drawn over it.
  badge.defCSS({{"margin-bottom", "-50px"}, {"position", "relative"}, {"z-index", "1"},
                {"background", "url(\"" + image("interface/xp_niveau.png") + "\") center / 100px 84px no-repeat"}});
  texteNiveau_ = &badge.creer<I_Texte>();
  texteNiveau_->defTaille("1.85em").defPolice(kPolice).defCouleur("#F79337");
  texteNiveau_->defCSS("-webkit-text-stroke", "2px black");
  badge.ajouterElement(*texteNiveau_);

  auto& jauge = droite.nouvelleColonne();
  jauge.defLargeur("100%").defLargeurMax(549).defHauteur(114).justifierEnfants("center").alignementEnfants("center");
  jauge.defCSS("position", "relative");
  auto& barre = jauge.nouvelleLigne();
  barre.defHauteur(18).defLargeur("95%").defCSS({{"background-color", CouleurHTML(BarreXPTRK::COULEUR_FOND).css()},
                                                  {"position", "relative"}});
  remplissage_ = &barre.nouvelleLigne();
  remplissage_->defHauteur("100%").defCSS(
      {{"background-color", CouleurHTML(BarreXPTRK::COULEUR).css()},
       {"box-shadow", "inset 0 2px 9px rgba(255,255,255,0.3), inset 0 -2px 6px rgba(0,0,0,0.4)"}});
  texteExperience_ = &barre.creer<I_Texte>();
  texteExperience_->defTaille("0.85em").defPolice(kPolice).defAlignement("center");
  // Stretched over the whole bar, so the numbers sit on top of the fill.
  texteExperience_->etirerDansParent(0, 0, 0, 0);
  barre.ajouterElement(*texteExperience_);
  auto& cadre = jauge.creer<I_Image>(image("interface/cadre_xp.png"));
  cadre.etirerDansParent(0, 0, 0, 0);
  jauge.ajouterElement(cadre);

  textePoints_ = &droite.creer<I_Texte>();
  textePoints_->defAlignement("center");
  droite.ajouterElement(*textePoints_);
  description_ = &droite.nouvelleColonne();
  description_->defCSS({{"background-color", kFondSombre}, {"margin", "0.2em 0"}});
  description_->etirer();
}

void InterfaceTalents::remplir(Message message) {
  // typeArbresEnCours_ starts at -1, so the first message always counts as a change of kind and
  // builds the trees.
  const bool typeChange = message.type != typeArbresEnCours_;
  // Each tree reduced to its id and its talent codes: only a change in these needs new boxes;
  // ownership and selection changes only restyle.
  std::vector<std::pair<std::uint16_t, std::vector<std::uint16_t>>> avant, apres;
  for (const auto& arbre : arbres_) avant.emplace_back(arbre.id, arbre.talents);
  for (const auto& arbre : message.arbres) apres.emplace_back(arbre.id, arbre.talents);
  typeArbresEnCours_ = message.type;
  arbres_ = std::move(message.arbres);
  talents_ = std::move(message.talents);
  talentEnCours_ = message.talentSelectionne;
  pointsADepenser_ = message.points;
  niveau_ = message.niveau;
  experienceEnCours_ = message.experience;
  experienceRequise_ = message.experienceRequise;

  for (int type = 0; type < NOMBRE_TYPES; ++type) {
    const bool choisi = type == typeArbresEnCours_;
    onglets_[type]->defCSS("background-color", choisi ? kCouleurOngletChoisi : kFondSombre);
    // The selected tab ignores the mouse so it can't ask for the kind already shown; the empty
    // value brings the others back to their default.
    onglets_[type]->defCSS("pointer-events", choisi ? "none" : "");
  }
  if (typeChange || avant != apres) {
    // The same kind keeps the reader's place in the list; another kind starts from its top.
    const double position = listeArbres_->elementHTML.getNumber("scrollTop");
    construireArbres();
    listeArbres_->elementHTML.setNumber("scrollTop", typeChange ? 0 : position);
  }
  // Run on every answer, rebuilt or not, since ownership, unlocking and selection can change
  // without the layout changing.
  for (const auto& [code, talent] : talents_) majApparenceTalent(talent);

  texteNiveau_->defTexte(std::to_string(niveau_));
  // Percentage clamped to 0 to 100, and 0 when the needed amount is 0 or less. Example: 150 of 600
  // gives 25, written as "25.000000%" by std::to_string.
  const double part = experienceRequise_ > 0 ? std::clamp(100.0 * experienceEnCours_ / experienceRequise_, 0.0, 100.0) : 0;
  remplissage_->defLargeur(std::to_string(part) + "%");
  texteExperience_->defTexte(std::to_string(experienceEnCours_) + " / " + std::to_string(experienceRequise_));
  textePoints_->defTexte(TradZelk::trad("$talents.pointsRestant", pointsADepenser_));
  majDescription();
}

// Clears the list and paliers_, then gives each tree a title and a row of four columns from
// kColonnes. Every tier 1 to 6 gets a box, but only tiers within the tree's talent list get an
// icon and a click.
void InterfaceTalents::construireArbres() {
  listeArbres_->vider();
  paliers_.clear();
  for (const auto& arbre : arbres_) {
    auto& boite = listeArbres_->nouvelleColonne();
    auto& titre = texteTraduit(boite, "$talent.arbre." + std::to_string(arbre.id));
    titre.defAlignement("center");
    titre.defCSS({{"background", "url(\"" + image("interface/titre-talent.png") + "\") center / cover no-repeat"},
                  {"line-height", "40px"},
                  {"border-radius", "0.5em 0.5em 0 0"},
                  {"margin-top", "0.2em"}});
    boite.ajouterElement(titre);
    auto& rangee = boite.nouvelleLigne();
    rangee.defHauteur(200).justifierEnfants("center");
    rangee.defCSS({{"background-color", kFondSombre}, {"border-radius", "0 0 0.5em 0.5em"}});
    // operator[] creates the entry; a second tree with the same id replaces the first one's boxes
    // here.
    auto& cases = paliers_[arbre.id];
    cases.fill(nullptr);
    for (const auto& colonnePaliers : kColonnes) {
      auto& colonne = rangee.nouvelleColonne();
      colonne.defLargeur("20%").justifierEnfants("space-evenly").alignementEnfants("center");
      for (const int numero : colonnePaliers) {
        // A 0 pads the columns that hold one tier.
        if (numero == 0) continue;
        auto& boitePalier = colonne.nouvelleColonne();
        boitePalier.defLargeur(62).defHauteur(62).defCSS("border-radius", "20px");
        if (numero <= static_cast<int>(arbre.talents.size())) {
          auto& icone = boitePalier.creer<I_Image>(image("interface/talent/" + std::to_string(arbre.talents[numero - 1]) + ".png"));
          icone.defLargeur(62).defHauteur(62).defCSS("border-radius", "20px");
          boitePalier.ajouterElement(icone);
          boitePalier.activerSouris();
          // The id is copied into the lambda since arbres_ is replaced on the next answer.
          const std::uint16_t id = arbre.id;
          boitePalier.rendreCliquable([this, id, numero](dom::Event&) { cliquerPalier(id, numero); });
        }
        cases[numero - 1] = &boitePalier;
      }
    }
  }
}

// Border: gold when selected, else green when owned, else invisible. Filter: none when owned, a
// sepia tint when unlockable, otherwise grey and dark. A selected owned talent thus has a gold
// border and no filter.
void InterfaceTalents::majApparenceTalent(const Talent& talent) {
  I_Conteneur* boite = palier(talent.arbre, talent.palier);
  // Null when the tree has no boxes or the tier is out of 1 to 6.
  if (boite == nullptr) return;
  const bool selectionne = talent.code == talentEnCours_;
  std::string bordure = "2px solid transparent";
  if (selectionne) {
    bordure = "2px solid #ffd74f";
  } else if (talent.possede) {
    bordure = "2px solid #45b667";
  }
  std::string filtre = "grayscale(1) brightness(0.3)";
  if (talent.possede) {
    filtre = "";
  } else if (talent.deblocable) {
    filtre = "sepia(0.9) brightness(0.8)";
  }
  boite->defCSS({{"border", bordure}, {"box-shadow", selectionne ? "0px 0px 8px #ffd74f" : ""}, {"filter", filtre}});
}

void InterfaceTalents::majDescription() {
  description_->vider();
  // Reset before any return, so boutonObtenir never points at a button cleared from the panel.
  boutonObtenir_ = nullptr;
  // 0 means no selection: the panel stays empty.
  if (talentEnCours_ == 0) return;
  const std::string code = std::to_string(talentEnCours_);
  auto& entete = description_->nouvelleLigne();
  entete.alignementEnfants("center");
  auto& icone = entete.creer<I_Image>(image("interface/talent/" + code + ".png"));
  icone.defLargeur(62).defHauteur(62);
  auto& nom = texteTraduit(entete, "$talent." + code + ".nom");
  nom.defTaille("1.2em").defCouleur("#7BBD40").defCSS("font-weight", "bold");
  entete.ajouterElement(icone, nom);
  auto& texte = texteTraduit(*description_, "$talent." + code + ".description");
  texte.multiligne();
  description_->ajouterElement(texte);

  const auto it = talents_.find(talentEnCours_);
  // A selected code missing from talents_ shows its name and description but no buy button.
  if (it == talents_.end()) return;
  const Talent& talent = it->second;
  // For tiers 1 and 4 the alternative is 0, which talentDuPalier answers with null, so the price
  // is never made free there.
  const Talent* autre = talentDuPalier(talent.arbre, alternative(talent.palier));
  const int prix = prixPalier(talent.palier, autre != nullptr && autre->possede);
  auto& bouton = description_->creer<I_Bouton>("");
  // The price stands out inside the translated sentence, placed where it says "%1".
  const std::string phrase = TradZelk::trad("$talents.obtenir");
  // Example: "Get it for %1 points" becomes the spans "Get it for ", "2" in orange bold and "
  // points". With no marker, substr(0, npos) takes the whole sentence and no price is shown.
  const auto marque = phrase.find("%1");
  // The button's own label field is emptied so that only the spans below make up its text.
  bouton.champ.removeChildren();
  auto morceau = [&bouton](std::string_view texte) {
    auto noeud = dom::Node::create("span");
    noeud.setText(texte);
    bouton.champ.append(noeud);
    return noeud;
  };
  morceau(phrase.substr(0, marque));
  if (marque != std::string::npos) {
    auto nombre = morceau(std::to_string(prix));
    nombre.setStyle("color", "#F79337");
    nombre.setStyle("font-weight", "bold");
    morceau(phrase.substr(marque + 2));
  }
  bouton.defClique([this](dom::Event&) { clicObtenir(); });
  // Greyed out when the server says the talent can't be unlocked; the server still checks the
  // purchase.
  bouton.desactiver(!talent.deblocable);
  description_->ajouterElement(bouton);
  boutonObtenir_ = &bouton;
}

// Looks up by tree id, then by position in that tree's list; an unknown tree, a tier outside the
// list or a code without a talent gives null.
const InterfaceTalents::Talent* InterfaceTalents::talentDuPalier(std::uint16_t arbre, int numero) const {
  for (const auto& a : arbres_) {
    if (a.id != arbre || numero < 1 || numero > static_cast<int>(a.talents.size())) continue;
    const auto it = talents_.find(a.talents[numero - 1]);
    return it == talents_.end() ? nullptr : &it->second;
  }
  return nullptr;
}

I_Conteneur* InterfaceTalents::palier(std::uint16_t arbre, int numero) {
  const auto it = paliers_.find(arbre);
  if (it == paliers_.end() || numero < 1 || numero > NOMBRE_PALIERS) return nullptr;
  return it->second[numero - 1];
}

// Asks for another kind, passing the current selection's tree and tier when the selection is known
// and 0, 0 otherwise.
void InterfaceTalents::cliquerOnglet(std::uint8_t type) {
  const auto it = talents_.find(talentEnCours_);
  const bool connu = talentEnCours_ != 0 && it != talents_.end();
  LKSTrek::envoyerSiLance(ProtoTRK::demandeAffichageInterfaceTalents(type, connu ? it->second.arbre : 0,
                                                     connu ? static_cast<std::uint8_t>(it->second.palier) : 0));
}

// Selecting a tier is also a request, made with the kind on show; tier boxes exist only after a
// remplir, so that kind is a valid one.
void InterfaceTalents::cliquerPalier(std::uint16_t arbre, int numero) {
  LKSTrek::envoyerSiLance(ProtoTRK::demandeAffichageInterfaceTalents(static_cast<std::uint8_t>(typeArbresEnCours_), arbre,
                                                     static_cast<std::uint8_t>(numero)));
}

// Asks to buy the selected talent by tree and tier; nothing is sent when the selection isn't among
// the known talents.
void InterfaceTalents::clicObtenir() {
  const auto it = talents_.find(talentEnCours_);
  if (it == talents_.end()) return;
  LKSTrek::envoyerSiLance(ProtoTRK::demandeActivationTalent(it->second.arbre, static_cast<std::uint8_t>(it->second.palier)));
}

}  // namespace lks
