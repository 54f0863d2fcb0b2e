/*
 * Shows one non-player character's dialogue at a time in a single reused box. A server packet is
 * read in full, checked against the world (speaker and player present, speaker within
 * DISTANCE_AFFICHAGE) and passed to afficher, which resets the box and starts the first page. Each
 * page is taken at the page marks, measured after a short delay on a hidden copy of the text field
 * and trimmed until it fits, the overflow going back to the front of the remaining text; the world
 * loop then types it out by elapsed time. Leaving range, losing the speaker or running out of
 * pages fades the box out, sending the end notice once when the server asked for it.
 */
#include "game/interfaces/quetes/InterfaceDialogueTRK.hpp"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "game/_lksTrek/LKSTrek.hpp"
#include "game/_lksTrek/ProtoTRK.hpp"
#include "game/_monde/MondeTRK.hpp"
#include "game/_monde/_mobile/MobileTRK.hpp"
#include "game/interfaces/quetes/PagesDialogue.hpp"
#include "platform/system/console.hpp"
#include "shared/interface/rovudaz/MoteurScene.hpp"
#include "shared/interface/rovudaz/elements/I_Image.hpp"
#include "shared/outils/TradZelk.hpp"
#include "shared/outils/divers/Caracteres.hpp"
#include "shared/outils/divers/Espaces.hpp"
#include "shared/outils/affichage/animation/AnimMath.hpp"
#include "shared/outils/affichage/animation/ClipAnim.hpp"
#include "shared/outils/affichage/animation/Look.hpp"
#include "shared/outils/reseau/ProtoMZelk.hpp"

namespace lks {
namespace {

// The box's pictures, in the game's folder on the maker's image host.
std::string imageDialogue(const std::string& nom) { return "lkstrk/interface/dialogue/" + nom; }

// std::to_string writes six decimals, so 110 gives "110.000000px", still a valid CSS length.
std::string px(double valeur) { return std::to_string(valeur) + "px"; }

// The text field's font and wrapping, which its hidden copy shares to measure pages: line breaks in
// the text are shown as line breaks, and a word wider than the box wraps inside it.
const std::vector<std::pair<std::string, std::string>> kStyleTexte{{"font-size", InterfaceDialogueTRK::TAILLE_TEXTE},
                                                                   {"line-height", "120%"},
                                                                   {"white-space", "pre-line"},
                                                                   {"overflow-wrap", "break-word"}};

// Squared distance on the virtual positions; comparing it with the squared range needs no square
// root.
double distanceCarree(const MobileTRK& a, const MobileTRK& b) {
  const double dx = a.positionVirtuelle.x - b.positionVirtuelle.x, dy = a.positionVirtuelle.y - b.positionVirtuelle.y;
  return dx * dx + dy * dy;
}

bool aPortee(const MobileTRK& mobile, const MobileTRK& joueur) {
  // Strictly inside: with DISTANCE_AFFICHAGE 300 the bound is 90000, and a speaker exactly 300
  // units away is out of range.
  return distanceCarree(mobile, joueur) < InterfaceDialogueTRK::DISTANCE_AFFICHAGE * InterfaceDialogueTRK::DISTANCE_AFFICHAGE;
}

}  // namespace

void InterfaceDialogueTRK::initialisationPaquets(ProtoMZelk& protocole) {
  protocole.ajouterPaquet(ProtoTRK::C_DIALOGUE, [](MsgZelk& message) {
    // Every field is read before any check, so the reads follow the packet's layout whether the
    // dialogue is shown or dropped.
    const std::int32_t identifiant = message.l32s();
    const std::int32_t identifiantMobile = message.l32s();
    auto clip = std::make_unique<ClipAnim>(message);
    std::shared_ptr<const Look> look;
    // The look is optional, announced by a boolean just before it.
    if (message.lBool()) look = std::make_shared<const Look>(message);
    const std::uint16_t codeTexte = message.l16();
    const bool retourFin = message.lBool();

    MobileTRK* mobile = MondeTRK::instance ? MondeTRK::instance->recupMobile(identifiantMobile) : nullptr;
    const MobileTRK* joueur = MobileTRK::joueurPrincipal;
    const std::string dialogue = "Dialogue " + std::to_string(identifiant) + " : ";
    if (mobile == nullptr || joueur == nullptr) {
      // Names what was missing: the mobile with its id when the lookup failed, otherwise the
      // player.
      platform::logError(dialogue + (mobile ? "joueur" : "mobile " + std::to_string(identifiantMobile)) + " absent du monde, ignoré");
      return;
    }
    if (!aPortee(*mobile, *joueur)) {
      platform::logInfo(dialogue + "mobile " + std::to_string(identifiantMobile) + " trop loin du joueur, ignoré");
      return;
    }
    if (look) clip->defLook(std::move(look));
    clip->jouerAnimation("statique");
    // The text is the translation of "$dialogue." followed by the code, e.g. code 12 gives
    // $dialogue.12.
    afficher(identifiant, *mobile, mobile->nom, std::move(clip), TradZelk::trad("$dialogue." + std::to_string(codeTexte)),
             retourFin);
  });
}

void InterfaceDialogueTRK::afficher(std::int32_t identifiant, MobileTRK& mobile, const std::string& nom,
                                    std::unique_ptr<ClipAnim> clip, const std::string& texte, bool retourFin) {
  if (!instance_) instance_.reset(new InterfaceDialogueTRK());
  // Filled before the box is added and the first page started, since pageSuivante works on the
  // text set here.
  instance_->initialisation(identifiant, mobile, nom, std::move(clip), texte, retourFin);
  LKSTrek::ajouterInterface(instance_->boite_, 0);
  instance_->pageSuivante();
}

InterfaceDialogueTRK::InterfaceDialogueTRK() : boite_("colonne") {
  boite_.elementHTML.setAttribute("id", "dialogue");
  boite_.defLargeur(LARGEUR);
  boite_.defCSS({{"position", "absolute"},
                 {"left", "50%"},
                 {"bottom", "100px"},
                 {"transform", "translate(-50%, 50%)"},
                 {"margin", "0.3em"},
                 {"background-image", "url(" + LKSTrek::recupImageDistance("ressources/bois2.png") + ")"},
                 {"border-image", "url(" + I_Image::BASE_IMAGE + imageDialogue("par9dialoguePNJ.png") + ") 70 100 0 repeat"},
                 {"border", "1px solid"},
                 {"border-radius", "40px"},
                 {"box-shadow", "0px 0px 10px #000000"}});
  // A click anywhere on the box completes the page being typed or turns to the next.
  boite_.rendreCliquable([this](dom::Event&) { clique(); });

  champTexte_.ajouterCSS("dialogue-texte");
  // This fixed height is the limit decouperDialogue trims pages against.
  champTexte_.defHauteur(px(HAUTEUR_TEXTE));
  champTexte_.defCSS({{"margin", "20px"}, {"margin-left", "150px"}});
  champTexte_.defCSS(kStyleTexte);
  texteVisible_ = dom::Node::create("span");
  // The rest of the page takes its place unseen, so that lines do not move while it is typed.
  texteCache_ = dom::Node::create("span");
  texteCache_.setStyle("opacity", "0");
  // Visible then hidden span in one flow: as letters move from the second to the first, the
  // wrapping of the whole page stays where it is.
  champTexte_.elementHTML.append(texteVisible_);
  champTexte_.elementHTML.append(texteCache_);

  auto& rangee = boite_.creer<I_Conteneur>("ligne");
  rangee.defHauteur(0).defLargeur("100%");
  rangee.justifierEnfants("flex-end");
  rangee.defCSS({{"position", "relative"}, {"left", "-50px"}, {"top", "-35px"}});
  // The portrait needs drawing views; without them portrait_ stays null and no speaker is drawn.
  if (MoteurScene::instance().vues) {
    portrait_ = std::make_unique<I_ImagePixi>(LARGEUR_PORTRAIT, HAUTEUR_PORTRAIT);
    portrait_->defCSS({{"position", "absolute"},
                       {"left", "30px"},
                       {"bottom", "-150px"},
                       {"z-index", "-1"},
                       {"filter", "drop-shadow(0px 0px 8px #000000)"}});
    rangee.ajouterElement(*portrait_);
  }
  auto& gauche = rangee.creer<I_Image>(imageDialogue("noms_left.png"));
  // The plate's three pieces join without the row's spacing between them.
  gauche.defLargeur(40).defHauteur(71).defCSS("margin", "0");
  // The middle piece stretches with the name and carries the plate's tiled background.
  auto& milieu = rangee.creer<I_Conteneur>("ligne");
  milieu.defHauteur(71).alignementEnfants("center");
  milieu.defCSS({{"background-image", "url(" + I_Image::BASE_IMAGE + imageDialogue("noms_mid.png") + ")"},
                 {"padding", "0 20px"},
                 {"margin", "0"}});
  champNom_.ajouterCSS("dialogue-nom");
  champNom_.defPolice("police-nom,Verdana").defTaille("26px").defCSS("line-height", "1");
  milieu.ajouterElement(champNom_);
  auto& droite = rangee.creer<I_Image>(imageDialogue("noms_right.png"));
  droite.defLargeur(40).defHauteur(71).defCSS("margin", "0");
  rangee.ajouterElement(gauche, milieu, droite);
  boite_.ajouterElement(champTexte_, rangee);
}

InterfaceDialogueTRK::~InterfaceDialogueTRK() {
  arreterAttentes();
  // The world loop is removed by name so it no longer steps a box that is going away.
  if (MondeTRK::instance) MondeTRK::instance->supprimerBoucle(NOM_BOUCLE);
  boite_.retirer();
}

// A speaker taken out of the world may still fade out on screen: it speaks no more.
MobileTRK* InterfaceDialogueTRK::mobile() const {
  // The weak lifetime is checked first so mobile_ is never read once the world has freed the
  // speaker; a speaker still alive but in no world counts as gone too.
  return vieMobile_.expired() || mobile_->mondeEnCours == nullptr ? nullptr : mobile_;
}

void InterfaceDialogueTRK::initialisation(std::int32_t identifiant, MobileTRK& mobile, const std::string& nom,
                                          std::unique_ptr<ClipAnim> clip, const std::string& texte, bool retourFin) {
  // A dialogue replaced before it closed still owes its end notice, sent for the old id before the
  // new one is stored.
  if (retourFin_) LKSTrek::envoyerSiLance(ProtoTRK::finDialogue(identifiantUnique_));
  // Stops the previous measure and slide or fade so neither acts on the new dialogue.
  arreterAttentes();
  identifiantUnique_ = identifiant;
  retourFin_ = retourFin;
  placerPortrait(std::move(clip));

  fermetureEnCours_ = false;
  texteRestant_ = texte;
  texteEnCours_.clear();
  finAffichage_ = false;
  champNom_.defTexte(nom);
  // Empties both spans so nothing of the previous dialogue shows while the first page is measured.
  montrerTexte({}, {});
  mobile_ = &mobile;
  // Only a weak lifetime is kept, because the world, not the box, owns the speaker.
  vieMobile_ = mobile.lifetime();
  // A start date of 0 keeps boucle from typing until decouperDialogue stamps the page's start.
  dateDebutEcriture_ = 0;
  visible_ = true;

  boite_.defCSS("opacity", "1");
  // Slides the box up as it appears: at p 0 its bottom is 80px, at p 1 back at 100px.
  animer([this](double p) { boite_.defCSS("bottom", px(100 - 20 * (1 - p))); });
  if (MondeTRK::instance) {
    // The loop goes through instance_ rather than this, and does nothing once the box is
    // forgotten.
    MondeTRK::instance->ajouterBoucle(NOM_BOUCLE, [](double temps) {
      if (instance_) instance_->boucle(temps);
    });
  }
}

// The speaker at its own size, centred in a fresh scene.
void InterfaceDialogueTRK::placerPortrait(std::unique_ptr<ClipAnim> clip) {
  // Cleared first so a failed setup below never leaves a pointer to the previous speaker.
  clipPortrait_ = nullptr;
  if (!portrait_) return;
  portrait_->creerAppPixi();
  // With no scene, the clip is dropped along with its unique_ptr.
  if (portrait_->scene == nullptr) return;
  const scene::Rectangle bornes = clip->getLocalBounds();
  // Centres the clip's bounds, then shifts 10px left and 10px down; e.g. bounds 80 wide at x -40
  // and 120 high at y -120 give (200 - 80) / 2 + 40 - 10 = 90 and (200 - 120) / 2 + 120 + 10 =
  // 170.
  clip->position.set(static_cast<float>((LARGEUR_PORTRAIT - bornes.width) / 2 - bornes.x - 10),
                     static_cast<float>((HAUTEUR_PORTRAIT - bornes.height) / 2 - bornes.y + 10));
  clipPortrait_ = &portrait_->scene->addChild(std::move(clip));
}

void InterfaceDialogueTRK::pageSuivante() {
  // A measure still pending for an earlier page is dropped so only one page is in flight.
  annulerMesure();
  std::string page;
  // Empty pages ("_P_" first, last or doubled) are skipped.
  while (page.empty()) {
    if (texteRestant_.empty()) {
      // No text left: the dialogue is over and the box fades out.
      animDepart();
      return;
    }
    auto coupe = PagesDialogue::separer(texteRestant_);
    page = std::move(coupe.avant);
    texteRestant_ = std::move(coupe.apres);
  }
  pageEnMesure_ = std::move(page);
  // The measure waits DELAI_MESURE_MS so the box just added has its layout and a real width.
  mesure_ = platform::setTimeout(DELAI_MESURE_MS, [this] {
    // Cleared before measuring so clique no longer treats the page as being measured.
    mesure_.reset();
    decouperDialogue();
  });
}

// Cuts the page until it fits the text field's height, on a hidden copy of the field at its width.
void InterfaceDialogueTRK::decouperDialogue() {
  std::string page = std::move(pageEnMesure_);
  std::string debord;
  auto copie = dom::Node::create("div");
  for (const auto& [propriete, valeur] : kStyleTexte) copie.setStyle(propriete, valeur);
  copie.setStyle("position", "absolute");
  copie.setStyle("visibility", "hidden");
  // The copy takes the field's content width, so lines wrap in it as they would in the field.
  copie.setStyle("width", px(champTexte_.elementHTML.getNumber("clientWidth")));
  // Appended inside the box so inherited styles such as the font family apply to it as to the
  // field.
  boite_.elementHTML.append(copie);
  const auto hauteur = [&copie](const std::string& texte) {
    copie.setText(texte);
    return copie.getNumber("offsetHeight");
  };
  // Each pass moves the page's last piece in front of what already overflowed, so debord keeps the
  // text's order.
  while (hauteur(page) > HAUTEUR_TEXTE) {
    auto coupe = PagesDialogue::couperFin(page);
    if (!coupe) break;  // one word taller than the box: kept as it is
    page = std::string(sansEspacesAutour(coupe->avant));
    debord = coupe->apres + debord;
  }
  copie.detach();
  // The overflow goes back before the rest of the text and so starts the next page.
  texteRestant_ = PagesDialogue::reporter(debord, texteRestant_);

  texteEnCours_ = std::move(page);
  // Typing is timed from now; this first call shows nothing yet for a page with letters.
  dateDebutEcriture_ = platform::nowMs();
  finAffichage_ = false;
  majTexte(dateDebutEcriture_);
}

void InterfaceDialogueTRK::majTexte(double temps) {
  // Counted in characters, so the typing speed does not depend on how many bytes a letter takes.
  const double lettres = static_cast<double>(nombreCaracteres(texteEnCours_));
  // E.g. 140 letters at 70 per second take 2000 ms; 500 ms in, trunc(140 × 500 / 2000) = 35
  // letters show.
  const double duree = lettres / LETTRES_PAR_SECONDES * 1000;
  const double ecoule = temps - dateDebutEcriture_;
  // An empty page gives a duration of 0 and is shown whole at once, with no division by zero.
  if (ecoule >= duree) {
    montrerTexte(texteEnCours_, {});
    finAffichage_ = true;
    return;
  }
  const auto tapees = static_cast<std::size_t>(std::trunc(lettres * ecoule / duree));
  const std::string_view debut = debutCaracteres(texteEnCours_, tapees);
  // The remainder after the typed prefix fills the hidden span, keeping the page's full layout.
  montrerTexte(debut, std::string_view(texteEnCours_).substr(debut.size()));
}

void InterfaceDialogueTRK::montrerTexte(std::string_view visible, std::string_view reste) {
  texteVisible_.setText(visible);
  texteCache_.setText(reste);
}

void InterfaceDialogueTRK::clique() {
  // Nothing to complete while closing or while the next page is measured.
  if (fermetureEnCours_ || mesure_) return;
  // A fully shown page turns; one being typed is completed first.
  if (finAffichage_) {
    pageSuivante();
    return;
  }
  montrerTexte(texteEnCours_, {});
  finAffichage_ = true;
}

void InterfaceDialogueTRK::boucle(double temps) {
  // The portrait's animation is stepped every frame, whatever the text is doing.
  if (clipPortrait_) clipPortrait_->boucle(temps);
  const MobileTRK* locuteur = mobile();
  const MobileTRK* joueur = MobileTRK::joueurPrincipal;
  // A speaker gone from the world is as far as can be.
  if (locuteur == nullptr || joueur == nullptr || !aPortee(*locuteur, *joueur)) {
    animDepart();
    return;
  }
  // Typing runs only once a page has a start date and until it is complete.
  if (!finAffichage_ && dateDebutEcriture_ != 0) majTexte(temps);
}

void InterfaceDialogueTRK::animDepart() {
  // A close already under way or a box already closed does nothing, so the end notice goes at most
  // once.
  if (fermetureEnCours_ || !visible_) return;
  if (retourFin_) {
    // Cleared before sending so a later initialisation does not send it again.
    retourFin_ = false;
    LKSTrek::envoyerSiLance(ProtoTRK::finDialogue(identifiantUnique_));
  }
  // Removed when the fade starts: the box stops checking distance and typing while it fades.
  if (MondeTRK::instance) MondeTRK::instance->supprimerBoucle(NOM_BOUCLE);
  fermetureEnCours_ = true;
  annulerMesure();
  // Opacity falls from 1 to 0 over the eased 600 ms, then fermer takes the box off.
  animer([this](double p) { boite_.defCSS("opacity", std::to_string(1 - p)); }, [this] { fermer(); });
}

void InterfaceDialogueTRK::fermer() {
  arreterAttentes();
  boite_.retirer();
  visible_ = false;
  if (MondeTRK::instance) MondeTRK::instance->supprimerBoucle(NOM_BOUCLE);
}

void InterfaceDialogueTRK::animer(std::function<void(double)> pas, std::function<void()> apres) {
  // A running slide or fade is removed first so only one animation drives the box; the fade
  // replaces an unfinished opening slide.
  if (animEnCours_) animEnCours_->supprimer();
  animEnCours_ = AnimMath::animBoucle(DUREE_ANIMATION_MS, std::move(pas));
  animEnCours_->defMouvement(Mouvement::easeOutExpo);
  if (apres) animEnCours_->defFonctionFin(std::move(apres));
  animEnCours_->boucleAuto();
}

void InterfaceDialogueTRK::annulerMesure() {
  // std::exchange empties mesure_ before its timer is cleared.
  if (mesure_) platform::clearTimer(*std::exchange(mesure_, std::nullopt));
}

void InterfaceDialogueTRK::arreterAttentes() {
  annulerMesure();
  // The animation pointer is emptied before removal, so the box never keeps one already removed.
  if (animEnCours_) std::exchange(animEnCours_, nullptr)->supprimer();
}

}  // namespace lks
