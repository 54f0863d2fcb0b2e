#include "shared/outils/divers/Majuscules.hpp"

#include <gtest/gtest.h>

namespace lks {
namespace {

TEST(Majuscules, EveryScriptWithCasesIsUpperCased) {
  struct Cas {
    std::string_view texte;
    std::string_view attendu;
  };
  const Cas cas[] = {
      {"serveur", "SERVEUR"},
      {"sérveur à l'été", "SÉRVEUR À L'ÉTÉ"},
      {"ÿ", "Ÿ"},  // its capital lies outside Latin-1
      {"łódź", "ŁÓDŹ"},
      {"сервер", "СЕРВЕР"},
      {"διακομιστής", "ΔΙΑΚΟΜΙΣΤΉΣ"},
      {"սերվեր", "ՍԵՐՎԵՐ"},
      {"服务器 1", "服务器 1"},
      {"サーバー", "サーバー"},
      {"", ""},
      // Bytes that are not UTF-8 pass through; the letters around them are still raised.
      {"a\xFF" "b", "A\xFF" "B"},
      {"a\xC3", "A\xC3"},
      {"\xC0\xAF" "z", "\xC0\xAF" "Z"},
  };
  for (const auto& c : cas) EXPECT_EQ(enMajuscules(c.texte), c.attendu) << c.texte;
}

}  // namespace
}  // namespace lks
