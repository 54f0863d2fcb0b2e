// Looks, equipment and attached objects in a creature's slots, on a creature written in the content
// tools' text form: which picture and pivot each slot shows, and where attached objects hang.
#include <gtest/gtest.h>

#include "content/tools/clips/clip_writer.hpp"
#include "platform/scene/texture_cache.hpp"
#include "platform/system/clock.hpp"
#include "platform/system/native/virtual_clock.hpp"
#include "shared/outils/affichage/animation/Look.hpp"
#include "shared/outils/reseau/ChaineOctet.hpp"
#include "tests/shared/affichage/clip_fixture.hpp"
#include "tests/shared/interface/images_servies.hpp"

namespace lks {
namespace {

// A head that carries the slot "tete"; a hand slot "arme1" that is on the body on frame 0, inside a
// hand sub-clip on frame 1 and nowhere on frame 2; an attack that alone has a second hand slot.
constexpr const char* kCreature = R"(
creature source "p/" {
  anim "statique" animation {
    desc "statique" frames 3 {
      child "tete" { seq 0,3 { x 32 y 40 } }
      child "#arme1" { seq 0,1 { x 10 } }
      child "main" { seq 1,2 { x 20 } }
    }
    desc "tete" frames 1 {
      child "@tete.png" anchor 0 0 { seq 0,1 { } }
      child "#tete" { seq 0,1 { } }
    }
    desc "main" frames 1 { child "#arme1" { seq 0,1 { } } }
  }
  anim "attaque" animation {
    desc "attaque" frames 2 { child "#arme2" { seq 1,2 { x 5 } } }
  }
}
)";

std::unique_ptr<ClipAnim> creature() {
  const auto octets = content::writeClipRecordFromText(kCreature, ".");
  ChaineOctet donnees(octets);
  auto clip = std::make_unique<ClipAnim>(donnees);
  clip->jouerAnimation("statique", 0, true);
  return clip;
}

// The texture a piece of equipment `code` for slot `nom` is drawn with, by its address on the data host.
std::shared_ptr<scene::Texture> piece(int code, const std::string& nom) {
  return scene::TextureCache::shared().fromUrl("/absent/equipement/" + std::to_string(code) + "/" + nom + ".png");
}

ClipAnim& seulEmplacement(ClipAnim& creature, const std::string& animation, const std::string& nom) {
  ClipAnim* anim = creature.recupAnimation(animation);
  EXPECT_NE(anim, nullptr);
  const auto& emplacements = anim->indexEmplacement.at(nom);
  EXPECT_EQ(emplacements.size(), 1u);
  return *emplacements.front();
}

ElementLook element(std::uint16_t identifiant, std::vector<MorceauLook> morceaux) {
  ElementLook e;
  e.identifiant = identifiant;
  for (auto& m : morceaux) m.code = identifiant;
  e.listeMorceaux = std::move(morceaux);
  return e;
}

std::shared_ptr<Look> lookTete(std::vector<MorceauLook> morceaux) {
  auto look = std::make_shared<Look>();
  look->indexMorceauParEmplacement["tete"] = std::move(morceaux);
  return look;
}

void image(ClipAnim& clip) {
  platform::VirtualClock::advance(1000.0 / 60);
  clip.boucle(platform::nowMs());
}

using ClipLook = test::ClipFixture;

TEST_F(ClipLook, TheFirstPieceIsTheSlotPictureAndTheOthersChildrenRelativeToIt) {
  auto clip = creature();
  clip->defLook(lookTete({{"tete", 1, 10, 20, 0}, {"tete", 2, 4, 30, 0}}));
  ClipAnim& tete = seulEmplacement(*clip, "statique", "tete");
  EXPECT_TRUE(tete.emplacementLookEnCours);
  EXPECT_EQ(tete.texture(), piece(1, "tete"));
  EXPECT_FLOAT_EQ(tete.pivot.x, 10);
  EXPECT_FLOAT_EQ(tete.pivot.y, 20);
  ASSERT_EQ(tete.childCount(), 1u);
  const auto& second = dynamic_cast<const scene::Sprite&>(tete.childAt(0));
  EXPECT_EQ(second.texture(), piece(2, "tete"));
  EXPECT_FLOAT_EQ(second.pivot.x, -6);
  EXPECT_FLOAT_EQ(second.pivot.y, 10);

  // A new look without a piece for that slot leaves it empty.
  clip->defLook(std::make_shared<Look>());
  EXPECT_FALSE(tete.emplacementLookEnCours);
  EXPECT_EQ(tete.texture(), nullptr);
  EXPECT_EQ(tete.childCount(), 0u);
}

TEST_F(ClipLook, EquipmentReachesASlotFirstShownLaterAndAnAnimationAddedLater) {
  auto clip = creature();
  clip->ajouterElementLook(element(300, {{"arme2", 0, 3, 4, 0}}));
  clip->jouerAnimation("attaque", 0, true);
  EXPECT_EQ(clip->recupAnimation("attaque")->indexEmplacement.count("arme2"), 0u) << "not built before it shows";
  image(*clip);
  ClipAnim& main = seulEmplacement(*clip, "attaque", "arme2");
  EXPECT_EQ(main.texture(), piece(300, "arme2"));
  EXPECT_FLOAT_EQ(main.pivot.x, 3);

  // A lazy copy of the creature makes its animations on first play: they wear what was added.
  ClipAnim::ajouterCache("perso", creature());
  auto copie = ClipAnim::indexCacheClipAnim.at("perso")->cloner();
  copie->defLook(lookTete({{"tete", 1, 0, 0, 0}}));
  copie->ajouterElementLook(element(300, {{"arme2", 0, 3, 4, 0}}));
  copie->jouerAnimation("attaque", 0, true);
  image(*copie);
  EXPECT_EQ(seulEmplacement(*copie, "attaque", "arme2").texture(), piece(300, "arme2"));
  copie->jouerAnimation("statique", 0, true);
  EXPECT_EQ(seulEmplacement(*copie, "statique", "tete").texture(), piece(1, "tete"));
}

TEST_F(ClipLook, TheLastElementShowsAndRemovingOneRebuildsItsSlot) {
  struct Cas {
    const char* nom;
    std::vector<int> retires;  // identifiers removed in turn, after 400 then 500 were added
    int attendu;               // code of the picture left in the slot; 1 is the body
    float pivotY;
  };
  const Cas cas[] = {
      {"the one added last shows", {}, 500, 5},
      {"removing the last shows the other again", {500}, 400, 4},
      {"removing the first keeps the last", {400}, 500, 5},
      {"removing both gives the body back", {500, 400}, 1, 0},
      {"removing one that is not worn changes nothing", {600}, 500, 5},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    auto clip = creature();
    clip->defLook(lookTete({{"tete", 1, 0, 0, 0}, {"tete", 2, 0, 6, 0}}));
    clip->ajouterElementLook(element(400, {{"tete", 0, 0, 4, 0}}));
    clip->ajouterElementLook(element(500, {{"tete", 0, 0, 5, 0}, {"arme1", 0, 0, 0, 0}}));
    for (const int identifiant : c.retires) {
      const std::vector<MorceauLook> morceaux =
          identifiant == 500 ? std::vector<MorceauLook>{{"tete", 0, 0, 5, 0}, {"arme1", 0, 0, 0, 0}}
                             : std::vector<MorceauLook>{{"tete", 0, 0, identifiant == 400 ? 4 : 7, 0}};
      clip->retirerElementLook(element(static_cast<std::uint16_t>(identifiant), morceaux));
    }
    ClipAnim& tete = seulEmplacement(*clip, "statique", "tete");
    EXPECT_EQ(tete.texture(), piece(c.attendu, "tete"));
    EXPECT_FLOAT_EQ(tete.pivot.y, c.pivotY);
    EXPECT_EQ(tete.childCount(), 1u) << "the body's second piece stays above";
    // A new body keeps the equipment worn.
    clip->defLook(lookTete({{"tete", 9, 0, 0, 0}}));
    EXPECT_EQ(tete.texture(), piece(c.attendu == 1 ? 9 : c.attendu, "tete"));
  }
}

TEST_F(ClipLook, AnAttachedObjectFollowsItsSlotFromFrameToFrame) {
  auto clip = creature();
  ClipAnim* statique = clip->recupAnimation("statique");
  ClipAnim* const surCorps = statique->indexEmplacement.at("arme1").front();
  auto& objet = clip->equiperObjet("arme1", std::make_unique<scene::Container>());
  EXPECT_EQ(objet.parent(), surCorps) << "frame 0: the slot on the body";
  image(*clip);
  ASSERT_EQ(statique->indexEmplacement.at("arme1").size(), 2u);
  ClipAnim* dansMain = statique->indexEmplacement.at("arme1")[1];
  EXPECT_EQ(objet.parent(), dansMain) << "frame 1: the slot inside the hand";
  image(*clip);
  EXPECT_EQ(objet.parent(), dansMain) << "frame 2 has no hand slot: it stays on the last";
  image(*clip);
  EXPECT_EQ(objet.parent(), surCorps) << "back to frame 0";

  clip->viderEmplacementObjet("tete");
  EXPECT_EQ(objet.parent(), surCorps) << "another slot's name detaches nothing";
  EXPECT_EQ(clip->listeObjetEquipe.size(), 1u);
  const auto rendu = clip->supprimerObjet(objet);
  EXPECT_EQ(rendu.get(), &objet);
  EXPECT_EQ(objet.parent(), nullptr);
  EXPECT_TRUE(clip->listeObjetEquipe.empty());
}

TEST_F(ClipLook, AnObjectWaitsForItsSlotAndIsDetachedByItsSlotName) {
  auto clip = creature();
  auto& objet = clip->equiperObjet("arme2", std::make_unique<scene::Container>());
  EXPECT_EQ(objet.parent(), nullptr) << "no such slot in the current animation";
  clip->jouerAnimation("attaque", 0, true);
  EXPECT_EQ(objet.parent(), nullptr) << "nor on the attack's first frame";
  image(*clip);
  auto* emplacement = clip->recupAnimation("attaque")->indexEmplacement.at("arme2").front();
  EXPECT_EQ(objet.parent(), emplacement);
  const auto enfants = emplacement->childCount();
  clip->viderEmplacementObjet("arme2");  // the object goes with its slot's emptying
  EXPECT_EQ(emplacement->childCount(), enfants - 1);
  EXPECT_TRUE(clip->listeObjetEquipe.empty());
}

// A running head that bobs: at (32, 40) on frame 0 and (32, 30) on frame 1, its 8 x 8 red picture
// drawn from its origin, its slot above it.
constexpr const char* kCoureur = R"(
creature source "p/" {
  anim "course" animation {
    desc "course" frames 2 {
      child "tete" {
        seq 0,1 { x 32 y 40 }
        seq 1,2 { x 32 y 30 }
      }
    }
    desc "tete" frames 1 {
      child "@tete.png" anchor 0 0 { seq 0,1 { } }
      child "#tete" { seq 0,1 { } }
    }
  }
}
)";

class ClipLookPixels : public test::ClipRenduFixture {
 protected:
  void SetUp() override {
    ClipRenduFixture::SetUp();
    ClipAnim::defBibliotheque("http://donnees/", "1");
    servirImage("http://donnees/p/tete.png?v=1", pngUni(8, 8, 1, 0, 0));
    servirImage("http://donnees/equipement/1/tete.png", pngUni(8, 8, 0, 1, 0));    // the body's head
    servirImage("http://donnees/equipement/100/tete.png", pngUni(8, 8, 0, 0, 1));  // a hat
  }
};

TEST_F(ClipLookPixels, AHatFollowsTheHeadsBobAndLeavesTheHeadWhenRemoved) {
  constexpr std::uint32_t rouge = 0xFF0000FF, vert = 0x00FF00FF, bleu = 0x0000FFFF, noir = 0x000000FF;
  const auto octets = content::writeClipRecordFromText(kCoureur, ".");
  ChaineOctet donnees(octets);
  scene::Container racine;
  auto& clip = racine.addChild(std::make_unique<ClipAnim>(donnees));
  clip.defLook(lookTete({{"tete", 1, 0, 0, 0}}));
  clip.jouerAnimation("course", 0, true);
  // The hat's point (0, 8) on the slot's origin: it sits on top of the head.
  const ElementLook chapeau = element(100, {{"tete", 0, 0, 8, 0}});
  clip.ajouterElementLook(chapeau);
  for (int i = 0; i < 3; ++i) platform::VirtualClock::runDue();

  expectPixels(draw(racine), {{35, 36, bleu}, {35, 44, rouge}, {35, 30, noir}}, 1);
  image(clip);
  expectPixels(draw(racine), {{35, 26, bleu}, {35, 34, rouge}, {35, 44, noir}}, 1);
  clip.retirerElementLook(chapeau);
  expectPixels(draw(racine), {{35, 26, noir}, {35, 34, vert}}, 1);
  image(clip);
  expectPixels(draw(racine), {{35, 36, noir}, {35, 44, vert}}, 1);
}

}  // namespace
}  // namespace lks
