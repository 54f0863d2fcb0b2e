/*
 * nettoyerBalisage keeps formatting tags, lowercasing them and requoting their attributes, and
 * escapes a stray '<'. It drops scripts, styles, comments, event handlers, javascript links,
 * images, styles that load a url, and unfinished tags. A kept style is moved to a separate
 * attribute, which appliquerStyles later turns into style properties on each node of the tree.
 */
#include <gtest/gtest.h>

#include "shared/interface/rovudaz/BalisageTexte.hpp"

namespace lks {
namespace {

TEST(BalisageTexte, KeepsFormattingAndLeavesOutWhatRunsOrLoads) {
  struct Cas {
    const char *entree, *attendu;
  };
  const Cas cas[] = {
      {"plain text", "plain text"},
      {"a<br>b<BR/>c", "a<br>b<br>c"},
      {"<font color='#FF0000'>rouge</font>", "<font color=\"#FF0000\">rouge</font>"},
      {"<span style=\"opacity:0\">x</span>", "<span data-style=\"opacity:0\">x</span>"},
      {"<b onclick=\"alert(1)\">gras</b>", "<b>gras</b>"},
      {"<img src=x onerror=alert(1)>après", "après"},
      {"<script>alert(1)</script>fin", "fin"},
      {"<STYLE>body{}</style>fin", "fin"},
      {"<a href=\"javascript:alert(1)\">lien</a>", "lien"},
      {"<span style=\"background:url(http://x/y.png)\">s</span>", "<span>s</span>"},
      {"<span class=a\"b>q</span>", "<span class=\"a&quot;b\">q</span>"},
      {"1 < 2 et 3 > 2", "1 &lt; 2 et 3 > 2"},
      {"<!-- <script>alert(1)</script> -->ok", "ok"},
      {"<span", ""},
      {"<script>sans fin", ""},
  };
  for (const Cas& c : cas) EXPECT_EQ(nettoyerBalisage(c.entree), c.attendu) << c.entree;
}

TEST(BalisageTexte, KeptStylesAreSetPropertyByProperty) {
  dom::Node racine = dom::Node::create("span");
  dom::Node ligne = dom::Node::create("span");
  dom::Node lettre = dom::Node::create("span");
  racine.append(ligne);
  ligne.append(lettre);
  // Spaces are trimmed, empty declarations and ones without a colon are skipped, and the attribute
  // is removed once it has been applied.
  lettre.setAttribute(ATTRIBUT_STYLE, " opacity : 0 ;color:#FF0000;;sans-deux-points");
  appliquerStyles(racine);
  EXPECT_EQ(lettre.style("opacity"), "0");
  EXPECT_EQ(lettre.style("color"), "#FF0000");
  EXPECT_FALSE(lettre.attribute(ATTRIBUT_STYLE));
}

}  // namespace
}  // namespace lks
