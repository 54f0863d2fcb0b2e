/*
 * Builds a speech bubble above a mobile from a wrapped line of text and runs its life frame by
 * frame. The constructor measures the text, sizes the background around it, draws a random height
 * and a display time, then places the bubble. construireFond adds the nine-slice frame and the
 * pointer only once both remote textures are valid, so boucle retries it each frame until then.
 * boucle plays the elastic pop-in, moves the bubble to the mobile's left when its right edge would
 * pass half the width, and starts the fade when the display time runs out. retirer and the end of
 * the fade both finish in mobile_.retirerBulle.
 */
#include "game/_monde/_mobile/BulleChatTRK.hpp"

#include <algorithm>
#include <cmath>

#include "game/_lksTrek/LKSTrek.hpp"
#include "game/_monde/MondeTRK.hpp"
#include "game/_monde/_mobile/MobileTRK.hpp"
#include "platform/scene/nine_slice_plane.hpp"
#include "platform/scene/text.hpp"
#include "platform/scene/texture.hpp"
#include "shared/outils/divers/Caracteres.hpp"
#include "shared/outils/affichage/animation/Mouvement.hpp"

namespace lks {
namespace {

constexpr std::uint32_t kCouleurTexte = 0x574328;
constexpr float kTaillePolice = 16;
constexpr float kMargeTexte = 5;
constexpr double kEchelleDepart = 0.8;
// Below this width a line is centred in the bubble rather than set against its corner.
constexpr double kLargeurTexteCentre = 20;

// Wraps at LARGEUR_TEXTE and breaks words too long for a line, so the measured width follows the
// text up to that limit.
scene::TextStyle styleBulle() {
  scene::TextStyle style;
  style.fontFamily = "police-nom,Verdana";
  style.fontSize = kTaillePolice;
  style.fill = kCouleurTexte;
  style.wordWrap = true;
  style.wordWrapWidth = static_cast<float>(BulleChatTRK::LARGEUR_TEXTE);
  style.breakWords = true;
  style.padding = kMargeTexte;
  return style;
}

}  // namespace

// The mobile takes ownership of the new bubble, and the returned reference is the one it hands
// back.
BulleChatTRK& BulleChatTRK::afficher(MobileTRK& mobile, const std::string& message, bool son) {
  BulleChatTRK& bulle = mobile.ajouterBulle(std::make_unique<BulleChatTRK>(mobile, message));
  if (son) mobile.jouerSon("plop", 0.5);
  return bulle;
}

BulleChatTRK::BulleChatTRK(MobileTRK& mobile, const std::string& message) : mobile_(mobile) {
  name = "bulleChat";
  auto texte = std::make_unique<scene::Text>(message, styleBulle());
  const double largeurTexte = texte->measuredWidth(), hauteurTexte = texte->measuredHeight();
  // The text plus a corner on each side, but at least two corners plus the pointer: a 10-wide text
  // gives max(42, 52) = 52.
  largeurFond_ = std::max(largeurTexte + 2 * TAILLE_COIN, 2.0 * TAILLE_COIN + LARGEUR_VIRGULE);
  // A 20-high text gives 20 + 16 + 23 - 7 = 52.
  hauteurFond_ = hauteurTexte + TAILLE_COIN + HAUTEUR_VIRGULE - TAILLE_BORDURE_BULLE;

  fond_ = &addChild(std::make_unique<scene::Container>());
  // Stays hidden until construireFond has both textures, so a half-built background never shows.
  fond_->visible = false;
  texte->anchor.set(0, 1);
  texte->position.set(TAILLE_COIN, -HAUTEUR_VIRGULE);
  texte_ = &addChild(std::move(texte));

  // k runs from 0 to 19; min keeps a draw of exactly 1 in range. With hauteurClipNom 60, k 0 gives
  // y = -(60 + 10 - 40) = -30 and k 19 gives -11.
  const int k = std::min(static_cast<int>(hasard() * 20), 19);
  position.y = static_cast<float>(-(mobile.hauteurClipNom - (k - 10) - 40));
  scale.set(static_cast<float>(kEchelleDepart), static_cast<float>(kEchelleDepart));
  // A 30-character line stays 4000 + 3000 = 7000.
  dureeAffichage_ = std::min(DUREE_BASE + DUREE_PAR_CARACTERE * static_cast<double>(nombreCaracteres(message)),
                             DUREE_MAX);
  placer(false);
  construireFond();
}

void BulleChatTRK::construireFond() {
  const auto image = LKSTrek::recupTextureDistante(TEXTURE_FOND_BULLE);
  const auto virgule = LKSTrek::recupTextureDistante(TEXTURE_VIRGULE);
  if (!image->valid() || !virgule->valid()) return;
  fondConstruit_ = true;
  // The frame leaves out the pointer but adds back one border, so the pointer, set
  // TAILLE_BORDURE_BULLE above the frame's bottom, overlaps it.
  const double hauteurCadre = hauteurFond_ - HAUTEUR_VIRGULE + TAILLE_BORDURE_BULLE;
  auto cadre = std::make_unique<scene::NineSlicePlane>(image, TAILLE_COIN, TAILLE_COIN, TAILLE_COIN, TAILLE_COIN);
  cadre->setWidth(static_cast<float>(largeurFond_));
  cadre->setHeight(static_cast<float>(hauteurCadre));
  cadre->position.set(0, static_cast<float>(-hauteurFond_));
  fond_->addChild(std::move(cadre));
  auto pointe = std::make_unique<scene::Sprite>(virgule);
  pointe->position.set(TAILLE_COIN, static_cast<float>(-hauteurFond_ + hauteurCadre - TAILLE_BORDURE_BULLE));
  fond_->addChild(std::move(pointe));
  fond_->visible = true;
}

void BulleChatTRK::placer(bool traverse) {
  traverse_ = traverse;
  const double largeurTexte = texte_->measuredWidth();
  // A 10-wide text in a 52-wide background is centred at (52 - 10) / 2 = 21.
  double xTexte = largeurTexte >= kLargeurTexteCentre ? TAILLE_COIN : (largeurFond_ - largeurTexte) / 2;
  // On the left side the background is mirrored about the origin, so the text moves left by the
  // full width to stay inside it.
  if (traverse) xTexte -= largeurFond_;
  texte_->position.x = static_cast<float>(xTexte);
  fond_->scale.x = traverse ? -1.0F : 1.0F;
  position.x = static_cast<float>(traverse ? -DECALAGE_X : DECALAGE_X);
}

void BulleChatTRK::boucle(double temps) {
  if (!debut_) debut_ = temps;
  // Kept so that retirer can start a fade from the last frame's time.
  dernierTemps_ = temps;
  if (!fondConstruit_) construireFond();
  if (debutRetrait_) {
    // The alpha falls linearly: 125 into a 250 fade leaves 0.5.
    const double alphaRestant = 1 - (temps - *debutRetrait_) / DUREE_DISPARITION;
    if (alphaRestant <= 0) {
      // Nothing of this object may be touched after this call, hence the immediate return.
      mobile_.retirerBulle(*this);  // frees this bubble
      return;
    }
    alpha = static_cast<float>(alphaRestant);
    return;
  }
  const double ecoule = temps - *debut_;
  const double echelle = ecoule >= DUREE_APPARITION
                             ? 1
                             : Mouvement::easeOutElastic(ecoule, kEchelleDepart, 1 - kEchelleDepart, DUREE_APPARITION);
  scale.set(static_cast<float>(echelle), static_cast<float>(echelle));

  const double demiEcran = (mobile_.mondeEnCours ? mobile_.mondeEnCours->largeur() : LKSTrek::LARGEUR) / 2.0;
  // Mobile at x 300, background 52, half-width 400: 300 + 60 + 52 = 412 > 400, so the bubble moves
  // to the left.
  const bool traverse = mobile_.position.x + DECALAGE_X + largeurFond_ > demiEcran;
  if (traverse != traverse_) placer(traverse);
  // After this, the fade branch above returns early on every frame, so the fade starts once.
  if (ecoule >= dureeAffichage_) retirer(true);
}

void BulleChatTRK::retirer(bool attendreAlphaNul) {
  if (!attendreAlphaNul) {
    mobile_.retirerBulle(*this);  // frees this bubble
    return;
  }
  // Repeated calls keep the first fade start.
  if (!debutRetrait_) debutRetrait_ = dernierTemps_;
}

}  // namespace lks
