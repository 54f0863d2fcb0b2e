/*
 * Shows the experience bar on each gain the server reports. afficher creates the single instance
 * on first use. initialisation resets the bar and starts a fade-in, a fill that wraps past full
 * levels and an auto-close timer. fermer fades the bar out, and retirer takes it off the overlay
 * at the end of that fade. The animations and timer are held so that a new gain or the destructor
 * can cancel them, and estAffichee_ and estEnFermeture_ keep the close from running twice.
 */
#include "game/interfaces/BarreXPTRK.hpp"

#include <cmath>
#include <string>

#include "game/_lksTrek/LKSTrek.hpp"
#include "game/_lksTrek/ProtoTRK.hpp"
#include "platform/scene/graphics.hpp"
#include "platform/scene/sprite.hpp"
#include "platform/scene/text.hpp"
#include "platform/system/console.hpp"
#include "shared/outils/affichage/animation/AnimMath.hpp"
#include "shared/outils/reseau/ProtoMZelk.hpp"
#include "shared/outils/son/MoteurSon.hpp"

namespace lks {
namespace {

constexpr double X_BARRE = 10, Y_BARRE = 43;
// The plate, count and level texts are centred near the frame's middle, LARGEUR_TOTALE / 2 =
// 274.5.
constexpr double X_PLAQUE = 8 + BarreXPTRK::LARGEUR_TOTALE / 2, Y_PLAQUE = 55;
constexpr double X_NOMBRE = 10 + BarreXPTRK::LARGEUR_TOTALE / 2, Y_NOMBRE = 55;
constexpr double X_NIVEAU = 8 + BarreXPTRK::LARGEUR_TOTALE / 2, Y_NIVEAU = 9;
constexpr double HAUTEUR_CADRE = 114;

scene::TextStyle styleChiffres(std::uint32_t couleur, float taille) {
  scene::TextStyle style;
  style.fontFamily = "police-nom,Verdana";
  style.align = scene::TextAlign::Center;
  style.fill = couleur;
  style.fontSize = taille;
  style.stroke = 0x000000;
  style.strokeThickness = 5;
  return style;
}

// The remainder on the positive side, so that a loss still reads as a part of a level.
double modulo(double valeur, double plein) {
  const double reste = std::fmod(valeur, plein);
  // fmod keeps the dividend's sign, so -30 over a level of 100 gives -30, which is shifted to 70.
  return reste < 0 ? reste + plein : reste;
}

}  // namespace

void BarreXPTRK::initialisationPaquets(ProtoMZelk& protocole) {
  // Fields are read in wire order: the signed 32-bit gain, the current amount and the full-level
  // amount, then the two 16-bit levels.
  protocole.ajouterPaquet(ProtoTRK::C_GAIN_XP, [](MsgZelk& message) {
    const std::int32_t gain = message.l32s();
    const std::int32_t enCours = message.l32s();
    const std::int32_t max = message.l32s();
    const std::uint16_t niveauAvant = message.l16();
    const std::uint16_t niveauApres = message.l16();
    afficher(gain, enCours, max, niveauAvant, niveauApres);
  });
}

BarreXPTRK::BarreXPTRK() {
  auto& racine = superposition_.racine();
  // Children are added back to front: plate, background, fill, halo, frame, then the two texts on
  // top. The raw member pointers point at children owned by the root.
  auto plaque = std::make_unique<scene::Sprite>(LKSTrek::recupTextureDistante("interface/xp_niveau.png"));
  plaque->anchor = {0.5f, 1};
  plaque->position = {static_cast<float>(X_PLAQUE), static_cast<float>(Y_PLAQUE)};
  racine.addChild(std::move(plaque));
  auto fond = std::make_unique<scene::Graphics>();
  fond->beginFill(COULEUR_FOND).drawRect(0, 0, LARGEUR_BARRE, HAUTEUR_BARRE).endFill();
  fond->position = {static_cast<float>(X_BARRE), static_cast<float>(Y_BARRE)};
  racine.addChild(std::move(fond));
  auto remplissage = std::make_unique<scene::Graphics>();
  // The fill is the same full rectangle as the background, starting at x = 0. defRemplissage
  // narrows it through scale.x from its left edge.
  remplissage->beginFill(COULEUR).drawRect(0, 0, LARGEUR_BARRE, HAUTEUR_BARRE).endFill();
  remplissage->position = {static_cast<float>(X_BARRE), static_cast<float>(Y_BARRE)};
  remplissage_ = &racine.addChild(std::move(remplissage));
  auto halo = std::make_unique<scene::Sprite>(LKSTrek::recupTextureDistante("interface/xp_halo.png"));
  // Only y is set here; defRemplissage puts x on the fill's right edge.
  halo->position.y = static_cast<float>(Y_BARRE);
  halo_ = &racine.addChild(std::move(halo));
  racine.addChild(std::make_unique<scene::Sprite>(LKSTrek::recupTextureDistante("interface/cadre_xp.png")));
  auto nombre = std::make_unique<scene::Text>("", styleChiffres(0xD3BD80, 18));
  nombre->anchor = {0.5f, 0.5f};
  nombre->position = {static_cast<float>(X_NOMBRE), static_cast<float>(Y_NOMBRE)};
  texteNombre_ = &racine.addChild(std::move(nombre));
  auto niveau = std::make_unique<scene::Text>("", styleChiffres(0xF79337, 30));
  niveau->anchor = {0.5f, 0.5f};
  niveau->position = {static_cast<float>(X_NIVEAU), static_cast<float>(Y_NIVEAU)};
  texteNiveau_ = &racine.addChild(std::move(niveau));
  racine.interactive = true;
  racine.cursor = "pointer";
  // The hit area spans the whole frame, so a click anywhere on it closes the bar early.
  racine.hitArea = scene::Rectangle{0, 0, static_cast<float>(LARGEUR_TOTALE), static_cast<float>(HAUTEUR_CADRE)};
  racine.click.connect([this](const scene::PointerEvent&) { fermer(); });
}

// Running animations and the timer capture this, so they are cancelled before the bar goes away.
BarreXPTRK::~BarreXPTRK() { arreterAnimations(); }

void BarreXPTRK::afficher(std::int32_t gain, std::int32_t enCours, std::int32_t max, std::uint16_t niveauAvant,
                          std::uint16_t niveauApres) {
  // A full level of zero would divide by zero in the fill and the count.
  if (max <= 0) {
    platform::logError("Barre d'expérience : niveau plein de " + std::to_string(max) + ", gain ignoré.");
    return;
  }
  // The bar is created on the first valid gain, then reused for every later one.
  if (!instance_) instance_.reset(new BarreXPTRK());
  instance_->initialisation(gain, enCours, max, niveauAvant, niveauApres);
}

void BarreXPTRK::arreterAnimations() {
  for (auto* animation : {&apparition_, &progression_, &disparition_}) {
    // exchange empties each handle before supprimer runs, so the member never refers to a deleted
    // animation.
    if (*animation) std::exchange(*animation, nullptr)->supprimer();
  }
  if (fermetureAuto_) platform::clearTimer(*std::exchange(fermetureAuto_, std::nullopt));
}

void BarreXPTRK::initialisation(std::int32_t gain, std::int32_t enCours, std::int32_t max, std::uint16_t niveauAvant,
                                std::uint16_t niveauApres) {
  // A gain arriving while the bar is shown or closing restarts it: the fades, the fill and the
  // timer are dropped first.
  arreterAnimations();
  estAffichee_ = true;
  estEnFermeture_ = false;
  auto& racine = superposition_.racine();
  racine.position = {static_cast<float>(LKSTrek::DEMI_LARGEUR - LARGEUR_TOTALE / 2),
                     static_cast<float>(LKSTrek::HAUTEUR - 250)};
  superposition_.ajouter(true);
  texteNombre_->setText("");
  // The level shows its old value until the fill first crosses a full level.
  texteNiveau_->setText(std::to_string(niveauAvant));
  const double plein = max;
  // The starting fill wraps too: 250 with a level of 100 shows 0.5.
  defRemplissage(modulo(enCours, plein) / plein);
  MoteurSon::jouerEffet("xp", 0.5);

  racine.alpha = 0;
  // The root belongs to the superposition_ member, so capturing it by reference lasts as long as
  // the bar.
  apparition_ = AnimMath::animBoucle(DUREE_APPARITION_MS, [&racine](double alpha) { racine.alpha = static_cast<float>(alpha); });
  apparition_->defMouvement(Mouvement::easeOutExpo).boucleAuto();

  const double depart = enCours, variation = gain;
  // The flag is shared by copies of the callback, so the level-up sound and text fire once per
  // fill.
  auto niveauAtteint = std::make_shared<bool>(false);
  progression_ = AnimMath::animBoucle(DUREE_REMPLISSAGE_MS, [this, depart, variation, plein, niveauApres, niveauAtteint](double p) {
    // For example, start 80, gain 50, full 100: at p = 0.4 the value reaches 100 and the level
    // changes. At p = 1 the text reads 30 / 100 and the bar 0.3.
    const double valeur = depart + variation * p;
    if (!*niveauAtteint && valeur >= plein) {
      *niveauAtteint = true;
      MoteurSon::jouerEffet("niveausup", 1);
      texteNiveau_->setText(std::to_string(niveauApres));
    }
    // The value is rounded up, then wrapped with a positive modulo like the fill, so even a loss
    // shows a count from 0 to max - 1.
    const auto entier = static_cast<std::int64_t>(std::ceil(valeur));
    const auto pleinEntier = static_cast<std::int64_t>(plein);
    texteNombre_->setText(std::to_string(((entier % pleinEntier) + pleinEntier) % pleinEntier) + " / " +
                          std::to_string(pleinEntier));
    defRemplissage(modulo(valeur, plein) / plein);
  });
  progression_->defMouvement(Mouvement::easeOutQuad).boucleAuto();
  // The id is cleared before fermer runs, so fermer does not try to cancel a timer that has
  // already fired.
  fermetureAuto_ = platform::setTimeout(DELAI_FERMETURE_MS, [this] {
    fermetureAuto_.reset();
    fermer();
  });
}

void BarreXPTRK::defRemplissage(double part) {
  remplissage_->scale.x = static_cast<float>(part);
  halo_->position.x = static_cast<float>(part * LARGEUR_BARRE);
}

double BarreXPTRK::remplissage() const { return remplissage_->scale.x; }

void BarreXPTRK::fermer() {
  // A second call during the fade-out, or after removal, does nothing.
  if (!estAffichee_ || estEnFermeture_) return;
  estEnFermeture_ = true;
  if (fermetureAuto_) platform::clearTimer(*std::exchange(fermetureAuto_, std::nullopt));
  auto& racine = superposition_.racine();
  // The fade-out starts from the current alpha, so closing during the fade-in does not jump to
  // full opacity.
  const float depart = racine.alpha;
  disparition_ = AnimMath::animBoucle(DUREE_DISPARITION_MS, [&racine, depart](double p) {
    racine.alpha = static_cast<float>(depart * (1 - p));
  });
  // retirer runs only when the fade ends. It resets both flags so the next gain can show the bar
  // again.
  disparition_->defMouvement(Mouvement::easeOutExpo).defFonctionFin([this] { retirer(); }).boucleAuto();
}

void BarreXPTRK::retirer() {
  estAffichee_ = false;
  estEnFermeture_ = false;
  superposition_.retirer();
}

}  // namespace lks
