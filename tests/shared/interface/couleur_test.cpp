/*
 * Checks that colour contrast scales each 8-bit component and clamps it to 0..255, and that only
 * http and https links are opened and recorded.
 */
#include <gtest/gtest.h>

#include "shared/interface/Couleur.hpp"
#include "shared/interface/UtilHTML.hpp"
#include "shared/interface/native/LiensOuverts.hpp"

namespace lks {
namespace {

TEST(Couleur, ContrastScalesAndClampsEachComponent) {
  struct Cas {
    std::uint32_t couleur;
    double diff;
    std::uint32_t attendu;
  };
  // 0x80 × 1.5 = 0xC0; 0xFF × 2 clamps to 0xFF; 0xFF × 0.5 = 127.5 gives 0x7F; a negative factor
  // gives 0.
  for (const Cas& c : {Cas{0x808080, 1.5, 0xC0C0C0}, Cas{0xFF0000, 2, 0xFF0000}, Cas{0x10FF20, 0.5, 0x087F10},
                       Cas{0x123456, -1, 0x000000}, Cas{0x010203, 1, 0x010203}}) {
    EXPECT_EQ(Couleur::contrasteCouleur(c.couleur, c.diff), c.attendu) << std::hex << c.couleur << " " << c.diff;
  }
}

TEST(UtilHTML, OnlyWebAddressesAreOpened) {
  LiensOuverts::liste().clear();
  EXPECT_TRUE(UtilHTML::ouvrirLien("https://127.0.0.1/forum"));
  EXPECT_TRUE(UtilHTML::ouvrirLien("HTTP://127.0.0.1/"));
  EXPECT_FALSE(UtilHTML::ouvrirLien("javascript:alert(1)"));
  EXPECT_FALSE(UtilHTML::ouvrirLien("file:///etc/passwd"));
  EXPECT_EQ(LiensOuverts::liste(), (std::vector<std::string>{"https://127.0.0.1/forum", "HTTP://127.0.0.1/"}));
}

}  // namespace
}  // namespace lks
