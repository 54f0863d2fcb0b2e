/*
 * Checks calculerTailleScene over a range of window shapes. A long side over 1920 is brought down
 * to 1920 and one under 1280 is raised to 1280, the other side scaled with it; windows already in
 * range are kept as they are. The ratios are window over scene, and the flag is set only when the
 * scene differs from the window. A zero-sized window falls back to 1600 × 900.
 */
#include "game/_lksTrek/TailleScene.hpp"

#include <gtest/gtest.h>

namespace lks {
namespace {

// 1281 × 2000 scales by 0.96, so its width is 1229.76 and is rounded up to 1230.
TEST(TailleScene, CapsAtTheLongSideEnlargesSmallWindowsAndKeepsTheRest) {
  struct Case {
    int largeur, hauteur;
    TailleScene attendu;
  };
  const Case cases[] = {
      {2560, 1440, {1920, 1080, 2560.0 / 1920, 1440.0 / 1080, true}},
      {1000, 600, {1280, 768, 1000.0 / 1280, 600.0 / 768, true}},
      {1600, 900, {1600, 900, 1, 1, false}},
      {800, 1400, {800, 1400, 1, 1, false}},
      {1080, 2400, {864, 1920, 1080.0 / 864, 2400.0 / 1920, true}},  // tall: height capped, width by ceil
      {1281, 2000, {1230, 1920, 1281.0 / 1230, 2000.0 / 1920, true}},
      {600, 1000, {768, 1280, 600.0 / 768, 1000.0 / 1280, true}},
      {1920, 1920, {1920, 1920, 1, 1, false}},
      {0, 0, {1600, 900, 1, 1, false}},
  };
  for (const auto& c : cases) {
    const auto t = calculerTailleScene(c.largeur, c.hauteur);
    SCOPED_TRACE(std::to_string(c.largeur) + "x" + std::to_string(c.hauteur));
    EXPECT_EQ(t.largeur, c.attendu.largeur);
    EXPECT_EQ(t.hauteur, c.attendu.hauteur);
    EXPECT_DOUBLE_EQ(t.ratioLargeur, c.attendu.ratioLargeur);
    EXPECT_DOUBLE_EQ(t.ratioHauteur, c.attendu.ratioHauteur);
    EXPECT_EQ(t.hauteurPleinePage, c.attendu.hauteurPleinePage);
  }
}

}  // namespace
}  // namespace lks
