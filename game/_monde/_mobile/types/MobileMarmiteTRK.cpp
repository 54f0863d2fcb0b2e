/*
 * Runs a pot through three packet handlers. Each handler reads the pot's id and looks it up in the
 * shared world, dropping messages for any other mobile. majMarmite fills the recipe and ingredient
 * slots on the pot's clip and sets up the ground icons. majDureeCuisson sets an end date and
 * creates the gauge on first use. boucleSupplementaire then refreshes the gauge every frame, moves
 * and spins the icons, and removes the signal effect when its time is up.
 */
#include "game/_monde/_mobile/types/MobileMarmiteTRK.hpp"

#include <algorithm>
#include <numbers>
#include <random>
#include <string>

#include "game/_lksTrek/LKSTrek.hpp"
#include "game/_lksTrek/ProtoTRK.hpp"
#include "game/_monde/CoucherAuSol.hpp"
#include "game/_monde/MondeTRK.hpp"
#include "game/_monde/_mobile/types/JaugeCuisson.hpp"
#include "platform/scene/sprite.hpp"
#include "platform/system/clock.hpp"
#include "platform/system/console.hpp"
#include "shared/outils/affichage/animation/ClipAnim.hpp"
#include "shared/outils/reseau/ProtoMZelk.hpp"
#include "shared/outils/son/MoteurSon.hpp"

namespace lks {
namespace {

// The three icons start 0, 30 and 60 degrees apart.
constexpr double kRotationsBase[] = {0, std::numbers::pi / 6, std::numbers::pi / 3};
const char* const kImagesIcone[] = {"cuisto/i/i100.png", "cuisto/i/i101.png", "cuisto/i/i102.png"};
constexpr std::uint32_t kTeinteAutre = 0xFFFFFF;
// Times arrive in tenths of a second: 150 becomes 15000 ms.
constexpr double kMsParDixieme = 100;
constexpr double kTourIconeSol = 700;  // the icons turn by delta / 700 radian a frame
const char* const kEmplacementsIngredient[] = {"i0", "i1", "i2"};

std::unique_ptr<scene::Sprite> imageCentree(const std::string& lien) {
  auto sprite = std::make_unique<scene::Sprite>(LKSTrek::recupTextureDistante(lien));
  sprite->anchor.set(0.5F, 0.5F);
  return sprite;
}

// The pot the message names, or none: a message for a mobile that is no pot is dropped.
MobileMarmiteTRK* marmiteLue(MsgZelk& msg) {
  // The id comes first, as a signed 32-bit value; callers read the rest of the message after it.
  const std::int32_t identifiant = msg.l32s();
  MobileTRK* mobile = MondeTRK::instance ? MondeTRK::instance->recupMobile(identifiant) : nullptr;
  // Null both for an unknown id and for a mobile that is not a pot.
  return dynamic_cast<MobileMarmiteTRK*>(mobile);
}

}  // namespace

MobileMarmiteTRK::MobileMarmiteTRK() {
  // Each icon is laid flat with additive blending but attached to no layer; majMarmite attaches it
  // when its slot is filled.
  for (const double rotation : kRotationsBase) {
    auto icone = std::make_unique<scene::Sprite3d>();
    icone->anchor.set(0.5F, 0.5F);
    icone->blendMode = scene::BlendMode::Add;
    coucherAuSol(*icone);
    icone->euler.z = static_cast<float>(rotation);
    listeIconeSol.emplace_back(std::move(icone));
  }
}

MobileMarmiteTRK::~MobileMarmiteTRK() = default;

void MobileMarmiteTRK::initialisationPaquets(ProtoMZelk& protocole) {
  // Registered statically, since each handler finds its own pot from the message.
  protocole.ajouterPaquet(ProtoTRK::C_MAJ_MARMITE, [](MsgZelk& msg) {
    if (MobileMarmiteTRK* marmite = marmiteLue(msg)) marmite->majMarmite(msg);
  });
  protocole.ajouterPaquet(ProtoTRK::C_MAJ_DUREE_CUISSON_MARMITE, [](MsgZelk& msg) {
    MobileMarmiteTRK* marmite = marmiteLue(msg);
    if (!marmite) return;
    const int duree = msg.l16();
    const int dureeMax = msg.l16();
    marmite->majDureeCuisson(duree, dureeMax, msg.lBool());
  });
  protocole.ajouterPaquet(ProtoTRK::C_SIGNAL_MARMITE, [](MsgZelk& msg) {
    if (MobileMarmiteTRK* marmite = marmiteLue(msg)) marmite->signalement();
  });
}

void MobileMarmiteTRK::majMarmite(MsgZelk& msg) {
  const std::uint8_t recette = msg.l8();
  const std::size_t nombreLu = msg.l8();
  // Too many ingredients is only logged; every pair is still read.
  if (nombreLu > NOMBRE_INGREDIENT_MAX) {
    platform::logError("Marmite " + std::to_string(identifiantMobile) + " : " + std::to_string(nombreLu) +
                       " ingrédients, seuls les " + std::to_string(NOMBRE_INGREDIENT_MAX) + " premiers sont montrés");
  }
  const std::size_t nombre = std::min(nombreLu, NOMBRE_INGREDIENT_MAX);
  ClipAnim* pot = creature();
  if (pot) {
    // All slots are emptied first, so a shorter list leaves no stale ingredient pictures.
    for (const char* emplacement : kEmplacementsIngredient) pot->viderEmplacementObjet(emplacement);
    pot->viderEmplacementObjet("e");
    pot->equiperObjet("e", imageCentree("cuisto/e/" + std::to_string(recette) + ".png"));
  }
  // The loop runs to nombreLu so the cursor passes every pair, including those past the third,
  // which are read and dropped.
  for (std::size_t i = 0; i < nombreLu; ++i) {
    const std::uint8_t type = msg.l8();
    const std::uint8_t image = msg.l8();
    if (i >= nombre) continue;
    if (pot) pot->equiperObjet(kEmplacementsIngredient[i], imageCentree("cuisto/" + std::to_string(image) + "m.png"));
    scene::Sprite3d& icone = *listeIconeSol[i];
    // An unknown type keeps the icon's previous picture.
    if (type < TEINTES_INGREDIENT.size()) icone.setTexture(LKSTrek::recupTextureDistante(kImagesIcone[type]));
    icone.tint = type < TEINTES_INGREDIENT.size() ? TEINTES_INGREDIENT[type] : kTeinteAutre;
    // Attached to the shadow layer on first use. Without a world it stays detached, and a later
    // update tries again.
    if (!listeIconeSol[i].attache() && mondeEnCours) listeIconeSol[i].attacher(mondeEnCours->coucheOmbre());
  }
  // For example, going from 3 ingredients to 1 detaches icons 1 and 2.
  for (std::size_t i = nombre; i < listeIconeSol.size(); ++i) listeIconeSol[i].detacher();
  // Sounds play only when the count grows. Going from 0 to 2 plays the gas sound and one of the
  // two cooking sounds.
  if (nombre > nombreIngredient) {
    if (nombreIngredient == 0) MoteurSon::jouerEffet("gaz", 0.5);
    static std::mt19937 hasard{std::random_device{}()};
    MoteurSon::jouerEffet(std::bernoulli_distribution(0.5)(hasard) ? "cuisson1" : "cuisson2", 0.5);
  }
  nombreIngredient = nombre;
}

void MobileMarmiteTRK::majDureeCuisson(int duree, int dureeMax, bool enNettoyage) {
  // Only logged; valeurJauge then returns 0, leaving the gauge empty.
  if (dureeMax <= 0) {
    platform::logError("Marmite " + std::to_string(identifiantMobile) + " : durée de cuisson totale nulle, jauge vide");
  }
  // duree 150 ends 15 s from now.
  dateFinCuisson = platform::nowMs() + duree * kMsParDixieme;
  dureeCuissonMax = dureeMax * kMsParDixieme;
  nettoyage = enNettoyage;
  if (!jauge) {
    auto nouvelle = std::make_unique<JaugeCuisson>();
    nouvelle->position.set(51, 0);
    // The gauge is placed at (51, 0) on the pot's clip when there is one, otherwise on the mobile
    // itself.
    scene::Container& parent = creature() ? static_cast<scene::Container&>(*creature()) : *this;
    jauge = &parent.addChild(std::move(nouvelle));
  }
  // A negative duration hides the gauge, which still gets its value.
  jauge->visible = duree >= 0;
  jauge->defValeur(valeurJauge(platform::nowMs()), nettoyage);
}

double MobileMarmiteTRK::valeurJauge(double temps) const {
  // Guards the division against a zero or negative total.
  if (dureeCuissonMax <= 0) return 0;
  // 5000 ms left of 15000 gives 0.333; once the end date passes, the value stays at 0.
  return std::max(dateFinCuisson - temps, 0.0) / dureeCuissonMax;
}

void MobileMarmiteTRK::signalement() {
  // A repeated signal replaces the running effect and restarts its timer.
  if (effetSignal) removeChild(*effetSignal);
  effetSignal = &addChild(LKSTrek::recupFX(FX_SIGNAL));
  finSignal = platform::nowMs() + DUREE_SIGNAL;
}

void MobileMarmiteTRK::boucleSupplementaire(double temps, double delta) {
  if (jauge) jauge->defValeur(valeurJauge(temps), nettoyage);
  for (auto& icone : listeIconeSol) {
    icone->position3d.x = positionVirtuelle.x;
    // The flat icons follow the mobile, with its ground y mapped onto the 3D z axis.
    icone->position3d.z = positionVirtuelle.y;
    // With delta 16, an icon turns about 0.023 radian.
    icone->euler.z += static_cast<float>(delta / kTourIconeSol);
  }
  if (!effetSignal) return;
  // Once finSignal passes, the effect is removed and no longer updated.
  if (temps >= finSignal) {
    removeChild(*effetSignal);
    effetSignal = nullptr;
    return;
  }
  effetSignal->boucle(temps);
}

}  // namespace lks
