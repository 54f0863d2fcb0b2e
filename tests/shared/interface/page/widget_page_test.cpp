// The widget set in the host's web engine: the page builds a window, checks the layout the engine gave
// it and plays a sound through the page's audio player, then writes its verdict into #resultat and
// what went wrong into #erreurs. The screenshot is kept as an artefact.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "tests/support/host_process.hpp"
#include "tests/support/webdriver_session.hpp"

namespace lks::test {
namespace {

TEST(WidgetPage, LaysOutTheWindowAndPlaysASound) {
  const PrivateHome home;
  WebDriverProcess driver(home.environment());
  WebDriverSession session(driver, LKS_WIDGET_PAGE_HOST, {"--automation"});
  // The page writes FIN once the sound has loaded or its wait has run out.
  const bool finished =
      session.attendre("document.getElementById('erreurs').textContent.includes('FIN')", std::chrono::seconds(60));
  std::filesystem::create_directories(LKS_ARTIFACTS);
  session.capture(std::filesystem::path(LKS_ARTIFACTS) / "rovudaz_page.png");
  const std::string verdict = session.script("return document.getElementById('resultat').textContent;").get<std::string>();
  const std::string errors = session.script("return document.getElementById('erreurs').textContent;").get<std::string>();
  ASSERT_TRUE(finished) << "the page never finished; it says:\n" << verdict << "\n" << errors;

  EXPECT_TRUE(verdict.starts_with("REUSSI")) << verdict;
  EXPECT_EQ(errors.find("ERREUR"), std::string::npos) << errors;
  EXPECT_NE(errors.find("SONS loaded contexte=running"), std::string::npos) << errors;
}

}  // namespace
}  // namespace lks::test
