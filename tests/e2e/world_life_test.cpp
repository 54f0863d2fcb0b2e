// The living world in the real host against the devserver, in one session: a second player's chat line
// shows in a bubble over that player, an effect command plays its effect, and the combat music takes over
// from the calm music once the server asks for it.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>

#include "chat_session_test.hpp"
#include "tests/devserver/loopback_player.hpp"
#include "tests/support/game_page.hpp"

namespace lks::test {
namespace {

using namespace wire;

// Guests are numbered in the order they log in: the host first, then the loopback player.
constexpr std::int32_t kHote = 1000001;
constexpr std::int32_t kVoisin = 1000002;
constexpr const char* kLigne = "Bonjour du voisin";

// Counts, between the client's frames, the world effects that stood on carriers of their own: a one-shot
// effect lasts well under a second, less than the test's polling of the page.
constexpr const char* kCompteurEffets = R"(
  window.lksEffetsVus = 0;
  window.lksCompteurEffets = setInterval(() => {
    const sons = lksSonde.sons();
    if (sons) lksEffetsVus = Math.max(lksEffetsVus, sons.effets);
  }, 10);
)";

std::string mobile(std::int32_t id) { return "lksSonde.mobile(" + std::to_string(id) + ")"; }

using WorldLifeTest = ChatSessionTest;

TEST_F(WorldLifeTest, ANeighboursBubbleAnEffectAndCombatMusic) {
  ASSERT_TRUE(session_->attendre(mobile(kHote) + " !== null", std::chrono::seconds(90)))
      << "the guest never stood in the world";
  ASSERT_TRUE(session_->attendre(kChargementFini)) << "the loading screen stayed";

  // A second player comes into the world where the guest stands and says a line.
  Player voisin(devserver_.gamePort(), 2);
  voisin.send(login("Souris", ""));
  ASSERT_TRUE(nextOf(voisin, 2)) << "no world entry for the second player";
  ASSERT_TRUE(session_->attendre(mobile(kVoisin) + " !== null")) << "the host never saw the second player arrive";
  voisin.send(code(6, 6) + str(kLigne));
  const std::string bulle = "(() => { const m = " + mobile(kVoisin) + "; return m && m.bulle; })()";
  EXPECT_TRUE(session_->attendre(bulle + " && " + bulle + ".texte === '" + kLigne + "'"))
      << "no bubble over the speaker: " << session_->script("return JSON.stringify(" + mobile(kVoisin) + ");").dump();
  // Over that player's head, beside it, and over no one else.
  EXPECT_EQ(session_->script("const m = " + mobile(kVoisin) + "; return m.bulle.y < m.y && Math.abs(m.bulle.x - m.x) < 150;"),
            true)
      << session_->script("return JSON.stringify(" + mobile(kVoisin) + ");").dump();
  EXPECT_EQ(session_->script("return " + mobile(kHote) + ".bulle;"), nullptr) << "a bubble over the guest too";
  capture("life-bubble.png");

  // An effect dropped on the guest by the chat command.
  session_->script(kCompteurEffets);
  EXPECT_TRUE(commande("/fx 26", "lksEffetsVus > 0")) << "the effect never showed";
  capture("life-effect.png");
  session_->script("clearInterval(lksCompteurEffets);");

  // The combat music: whatever played before, a combat track plays within a few seconds of the request.
  const std::string combat =
      "(() => { const s = lksSonde.sons(); return s.combat && s.musique !== null && s.musique.joue && "
      "s.musique.piste.startsWith('musique/lkstrk_combat'); })()";
  EXPECT_EQ(session_->script("return " + combat + ";"), false) << "combat music before any combat";
  EXPECT_TRUE(commande("/combat on", combat)) << session_->script("return JSON.stringify(lksSonde.sons());").dump();
  capture("life-combat.png");
}

}  // namespace
}  // namespace lks::test
