// The dialogue box on the virtual clock, fed with the server's bytes: pages cut at the writer's markers
// and at the box's height (on a small layout model of the text field), typing by characters, clicks
// that complete then turn, closing when the player walks away with one end notice, and the records
// it ignores.
#include "game/interfaces/quetes/InterfaceDialogueTRK.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "content/tools/clips/clip_writer.hpp"
#include "game/_monde/MondeTRK.hpp"
#include "game/_monde/_mobile/MobileTRK.hpp"
#include "shared/interface/rovudaz/MoteurScene.hpp"
#include "shared/outils/affichage/animation/ClipAnim.hpp"
#include "tests/game/interfaces/fenetre_jeu_fixture.hpp"

namespace lks {
namespace {

using platform::VirtualClock;

constexpr std::int32_t kPnj = 3001;
constexpr const char* kImageClip = "FFFF 49 0010 40706572736F2F636F7270732E706E67 00";  // the picture "@perso/corps.png"

// Characters, not bytes, as a page lays them out.
std::size_t lettres(const std::string& mot) {
  std::size_t n = 0;
  for (const unsigned char c : mot) n += (c & 0xC0) != 0x80 ? 1 : 0;
  return n;
}

// The page's layout, reduced to fixed-width letters: 10 px each, lines of 24 px (20 px at 120 %),
// words wrapped at spaces, line breaks kept, and a word wider than the line broken inside it.
int lignes(const std::string& texte, double largeurPx) {
  const auto parLigne = static_cast<std::size_t>(largeurPx / 10);
  int total = 0;
  std::istringstream paragraphes(texte);
  for (std::string paragraphe; std::getline(paragraphes, paragraphe);) {
    std::istringstream mots(paragraphe);
    std::size_t ligne = 0;
    int n = 1;
    for (std::string mot; mots >> mot;) {
      const std::size_t l = lettres(mot);
      if (ligne > 0 && ligne + 1 + l <= parLigne) {
        ligne += 1 + l;
        continue;
      }
      if (ligne > 0) ++n;
      n += static_cast<int>((l - 1) / parLigne);
      ligne = (l - 1) % parLigne + 1;
    }
    total += n;
  }
  return total;
}

// `nombre` words of four letters from the `premier`-th letter: "aaaa bbbb …", four to a line of 20.
std::string mots(int premier, int nombre) {
  std::string texte;
  for (int n = premier; n < premier + nombre; ++n) {
    if (!texte.empty()) texte += ' ';
    texte += std::string(4, static_cast<char>('a' + n));
  }
  return texte;
}

class DialogueTest : public test::FenetreJeuTest {
 protected:
  void SetUp() override {
    FenetreJeuTest::SetUp();
    monde_ = std::make_unique<MondeTRK>(1920, 1080);
    ajouterPnj();
    joueur_.positionVirtuelle = {0, 100};  // 125 units from the speaker
    MobileTRK::joueurPrincipal = &joueur_;
    TradZelk::ajouterTexteLangue("en", "dialogue.7", "Hello _P_ there");
    TradZelk::selectionnerLangue("en");
    dom::NativeDocument::setLayout([this](const dom::Node& noeud, std::string_view propriete) -> std::optional<double> {
      if (propriete == "clientWidth") return largeurChamp_;
      if (propriete != "offsetHeight" || noeud.style("width").empty()) return std::nullopt;
      return 24.0 * lignes(noeud.text(), std::stod(noeud.style("width")));
    });
  }
  void TearDown() override {
    dom::NativeDocument::setLayout(nullptr);
    MobileTRK::joueurPrincipal = nullptr;
    InterfaceDialogueTRK::detruire();
    monde_.reset();
    FenetreJeuTest::TearDown();
  }

  // The speaker, standing at (-110, 40); a second one replaces the first.
  void ajouterPnj() {
    auto pnj = std::make_unique<MobileTRK>();
    pnj->identifiantMobile = kPnj;
    pnj->nom = "Villageois";
    pnj->estStatique = true;
    pnj->positionServeur = {-110, 40};
    pnj->positionVirtuelle = {-110, 40};
    monde_->ajouterMobile(std::move(pnj));
  }
  static std::string i32(std::int32_t v) {
    char texte[16];
    std::snprintf(texte, sizeof texte, "%08X", static_cast<unsigned>(v));
    return texte;
  }
  // (128, 79): i32 dialogue, i32 speaker, clip, bool has look [look], u16 text id, bool end notice wanted.
  static std::string message(std::int32_t dialogue, std::int32_t mobile, const std::string& look, bool retour,
                             const std::string& clip = kImageClip) {
    return "804F" + i32(dialogue) + i32(mobile) + clip + look + "0007" + (retour ? "01" : "00");
  }
  void dire(const std::string& texte, bool retour = true, std::int32_t dialogue = 5) {
    InterfaceDialogueTRK::afficher(dialogue, *monde_->recupMobile(kPnj), "Villageois", std::make_unique<ClipAnim>(), texte,
                                   retour);
  }
  static InterfaceDialogueTRK& boite() { return *InterfaceDialogueTRK::instance(); }
  static bool ouverte() { return InterfaceDialogueTRK::instance() && boite().visible(); }
  // One frame of the world, whose hook steps the box, `ms` after the last.
  void image(double ms = 0) {
    VirtualClock::advance(ms);
    monde_->boucleMonde(platform::nowMs(), 16, 1);
  }
  // Every page the player reads, each completed by a click and turned by the next.
  std::vector<std::string> pages() {
    std::vector<std::string> lues;
    for (int garde = 0; garde < 50 && !boite().fermetureEnCours(); ++garde) {
      image(InterfaceDialogueTRK::DELAI_MESURE_MS);
      boite().clique();
      if (boite().fermetureEnCours()) break;
      lues.push_back(boite().texteEnCours());
      EXPECT_EQ(boite().texteAffiche(), boite().texteEnCours());
      boite().clique();
    }
    return lues;
  }
  // The errors of the console but the world's pictures, which no web host serves here.
  static std::vector<std::string> erreursDialogue() {
    auto erreurs = erreursConsole();
    std::erase_if(erreurs, [](const std::string& e) { return e.starts_with("Picture not loaded"); });
    return erreurs;
  }
  // The slide or fade's 600 ms, and the frame that ends it.
  void finAnimation() { image(InterfaceDialogueTRK::DUREE_ANIMATION_MS + 20); }
  std::vector<std::string> finsDialogue() const {
    std::vector<std::string> fins;
    for (const auto& envoi : envois()) {
      if (envoi.starts_with("9029")) fins.push_back(envoi);
    }
    return fins;
  }

  std::unique_ptr<MondeTRK> monde_;
  MobileTRK joueur_;
  double largeurChamp_ = 200;  // 20 letters a line, 4 lines a page
};

TEST_F(DialogueTest, PagesAreCutAtMarkersAndAtTheBoxHeightAndEmptyPagesAreSkipped) {
  const std::string mot30(30, 'x');
  const std::string mot100(100, 'y');
  const struct {
    const char* cas;
    std::string texte;
    std::vector<std::string> pages;
  } cas[] = {
      {"one marker", "Hello _P_ there", {"Hello", "there"}},
      {"markers first, doubled and last", "_P_ Hello _P__P_ _P_ there _P_", {"Hello", "there"}},
      {"nothing but markers", " _P_ _P_ ", {}},
      {"five lines of words: the last words go over", mots(0, 18), {mots(0, 16), mots(16, 2)}},
      {"line breaks first", "un\ndeux trois\nquatre\ncinq six\nsept", {"un\ndeux trois\nquatre\ncinq six", "sept"}},
      {"the overflow keeps its own page before the next marker", mots(0, 17) + " _P_ Fin", {mots(0, 16), mots(16, 1), "Fin"}},
      {"a word wider than the box wraps in it", "Hi " + mot30, {"Hi " + mot30}},
      {"a word taller than the box stands alone", "Hi " + mot100 + " ok", {"Hi", mot100, "ok"}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.cas);
    dire(c.texte);
    EXPECT_EQ(pages(), c.pages);
    finAnimation();
    EXPECT_FALSE(ouverte());
  }
}

TEST_F(DialogueTest, TypingShowsSeventyCharactersASecondAndAClickCompletesThenTurns) {
  largeurChamp_ = 2000;
  // 140 letters of two bytes each: typed by characters, in 2 s.
  std::string page;
  for (int n = 0; n < 140; ++n) page += "é";
  dire(page + " _P_ Fin");
  EXPECT_EQ(boite().texteAffiche(), "") << "measured first";
  image(InterfaceDialogueTRK::DELAI_MESURE_MS);
  const std::string cache = boite().champTexte().elementHTML.children().at(1).text();
  EXPECT_EQ(boite().texteAffiche() + cache, page) << "the rest takes its place unseen";
  const struct {
    double apres;
    std::size_t lettres;
    bool fini;
  } etapes[] = {{0, 0, false}, {500, 35, false}, {500, 70, false}, {999, 139, false}, {1, 140, true}};
  for (const auto& e : etapes) {
    image(e.apres);
    EXPECT_EQ(lettres(boite().texteAffiche()), e.lettres);
    EXPECT_EQ(boite().texteAffiche(), page.substr(0, 2 * e.lettres)) << "whole characters only";
    EXPECT_EQ(boite().finAffichage(), e.fini);
  }

  dire(page);
  image(InterfaceDialogueTRK::DELAI_MESURE_MS + 1000);
  boite().clique();
  EXPECT_EQ(boite().texteAffiche(), page) << "a click during typing shows the page whole";
  EXPECT_TRUE(boite().finAffichage());
  image(100);
  EXPECT_EQ(boite().texteAffiche(), page);
  cliquer(boite().boite().elementHTML);  // the next click, on the box, turns past the last page
  EXPECT_TRUE(boite().fermetureEnCours());
}

TEST_F(DialogueTest, ClosingSendsTheEndNoticeOnceWhenWantedAndForgetsItsTimers) {
  const struct {
    const char* cas;
    bool retour;
    std::function<void()> fin;
  } cas[] = {
      {"walking beyond 300 units", true, [this] { joueur_.positionVirtuelle = {-110, 341}; }},
      {"the speaker leaving the world", true, [this] { monde_->supprimerMobile(*monde_->recupMobile(kPnj)); }},
      {"clicking past the last page", true, [this] { pages(); }},
      {"no notice wanted", false, [this] { joueur_.positionVirtuelle = {-110, 341}; }},
  };
  std::size_t avant = 0;
  for (const auto& c : cas) {
    SCOPED_TRACE(c.cas);
    ajouterPnj();
    joueur_.positionVirtuelle = {-110, 339};  // just within reach
    dire("Hello _P_ there", c.retour);
    image(InterfaceDialogueTRK::DELAI_MESURE_MS);
    image(16);
    EXPECT_FALSE(boite().fermetureEnCours());
    c.fin();
    for (int n = 0; n < 5; ++n) image(16);
    EXPECT_TRUE(boite().fermetureEnCours());
    boite().clique();
    finAnimation();
    EXPECT_FALSE(ouverte());
    EXPECT_FALSE(boite().boite().elementHTML.parent());
    const auto fins = finsDialogue();
    EXPECT_EQ(std::vector<std::string>(fins.begin() + static_cast<std::ptrdiff_t>(avant), fins.end()),
              c.retour ? std::vector<std::string>{"902900000005"} : std::vector<std::string>{});
    avant = fins.size();
  }
}

TEST_F(DialogueTest, ANewDialogueReplacesTheShownOneAndTellsTheServerTheFirstIsOver) {
  dire("Hello _P_ there", true, 5);
  image(InterfaceDialogueTRK::DELAI_MESURE_MS);
  dire("Bonjour", true, 6);
  EXPECT_EQ(finsDialogue(), std::vector<std::string>{"902900000005"});
  image(InterfaceDialogueTRK::DELAI_MESURE_MS);
  EXPECT_EQ(pages(), std::vector<std::string>{"Bonjour"});
  finAnimation();
  EXPECT_EQ(finsDialogue(), (std::vector<std::string>{"902900000005", "902900000006"}));

  // Rebuilt while a page waits for its measure: the old page never shows.
  dire("Premier", false, 7);
  dire("Second", false, 8);
  image(InterfaceDialogueTRK::DELAI_MESURE_MS);
  EXPECT_EQ(boite().texteEnCours(), "Second");
}

TEST_F(DialogueTest, TheBoxRisesOnOpeningAndFadesOnClosing) {
  dire("Hello");
  EXPECT_TRUE(boite().boite().elementHTML.parent() == LKSTrek::instance->coucheInterface());
  EXPECT_EQ(boite().champNom().champ.text(), "Villageois");
  EXPECT_EQ(boite().boite().elementHTML.style("bottom"), "80.000000px");
  finAnimation();
  EXPECT_EQ(boite().boite().elementHTML.style("bottom"), "100.000000px");
  EXPECT_EQ(boite().boite().elementHTML.style("opacity"), "1");
  joueur_.positionVirtuelle = {1000, 1000};
  image(16);
  image(InterfaceDialogueTRK::DUREE_ANIMATION_MS / 4);
  const double opacite = std::stod(boite().boite().elementHTML.style("opacity"));
  EXPECT_GT(opacite, 0);
  EXPECT_LT(opacite, 1);
  finAnimation();
  EXPECT_FALSE(boite().boite().elementHTML.parent());
}

TEST_F(DialogueTest, TheServersDialogueIsShownOnlyForAKnownSpeakerWithinReach) {
  const struct {
    const char* cas;
    std::int32_t mobile;
    float joueurX, joueurY;
    std::string fin;  // after the clip: look, text id, flag
    bool affiche;
    bool erreur;
  } cas[] = {
      {"within reach", kPnj, 0, 100, "00 0007 01", true, false},
      {"with a look", kPnj, 0, 100, "01 01" + chaine("tete") + "01 0064 0018 0034 0007 01", true, false},
      {"400 units away", kPnj, -110, 440, "00 0007 01", false, false},
      {"exactly 300 units away", kPnj, -110, 340, "00 0007 01", false, false},
      {"an unknown speaker", 9999, 0, 100, "00 0007 01", false, true},
      {"cut short", kPnj, 0, 100, "00 0007", false, true},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.cas);
    InterfaceDialogueTRK::detruire();
    platform::ConsoleRecord::clear();
    joueur_.positionVirtuelle = {c.joueurX, c.joueurY};
    recevoir("804F" + i32(5) + i32(c.mobile) + kImageClip + c.fin);
    EXPECT_EQ(ouverte(), c.affiche);
    EXPECT_EQ(!erreursDialogue().empty(), c.erreur);
    if (!c.affiche) {
      EXPECT_FALSE(platform::ConsoleRecord::lines().empty()) << "a console line tells why";
      continue;
    }
    EXPECT_EQ(boite().champNom().champ.text(), "Villageois");
    image(InterfaceDialogueTRK::DELAI_MESURE_MS);
    EXPECT_EQ(pages(), (std::vector<std::string>{"Hello", "there"}));
  }
  // Nothing else lost: the next message is handled.
  recevoir(message(6, kPnj, "00", false));
  EXPECT_TRUE(ouverte());
}

class PortraitDialogueTest : public DialogueTest {
 protected:
  void SetUp() override {
    DialogueTest::SetUp();
    if (!MoteurScene::instance().vues) GTEST_SKIP() << "no OpenGL ES context on this machine";
  }
};

constexpr const char* kCreature = R"(
creature source "p/" {
  anim "statique" animation {
    desc "statique" frames 2 {
      child "@corps.png" anchor 0 0 { seq 0,2 { } }
    }
  }
}
)";

TEST_F(PortraitDialogueTest, TheSpeakerWearsItsLookAndStandsCentredInThePortrait) {
  std::string clip;
  for (const auto octet : content::writeClipRecordFromText(kCreature, ".")) {
    char paire[4];
    std::snprintf(paire, sizeof paire, "%02X", octet);
    clip += paire;
  }
  recevoir(message(5, kPnj, "01 01" + chaine("tete") + "01 0064 0018 0034", true, clip));
  ASSERT_TRUE(ouverte());
  ClipAnim* portrait = boite().clipPortrait();
  ASSERT_NE(portrait, nullptr);
  EXPECT_EQ(portrait->nomAnimEnCours, "statique");
  ASSERT_NE(portrait->look, nullptr);
  const scene::Rectangle bornes = portrait->getLocalBounds();
  EXPECT_FLOAT_EQ(portrait->position.x, (200 - bornes.width) / 2 - bornes.x - 10);
  EXPECT_FLOAT_EQ(portrait->position.y, (200 - bornes.height) / 2 - bornes.y + 10);
}

}  // namespace
}  // namespace lks
