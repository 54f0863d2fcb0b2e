/*
 * Checks resolveContentPath against a real tree built per test: SetUp makes a fresh temporary
 * folder with mkdtemp, one file under content/trad, a secret beside content, and a symlink inside
 * content that points at the secret; TearDown deletes the whole tree. Each target is resolved
 * against the uncanonical root/content, while an Inside result is compared with content_, the
 * canonical form, because the temporary directory may itself be reached through links.
 */
#include <gtest/gtest.h>

#include <stdlib.h>

#include <fstream>

#include "devserver/web/content_path.hpp"

namespace lks::devserver {
namespace {

namespace fs = std::filesystem;

// content/ with one file, next to a secret the web host must never serve, and a link out.
class ContentPathTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string folder = (fs::temp_directory_path() / "lks-content-path-XXXXXX").string();
    // mkdtemp rewrites the XXXXXX in folder's own buffer, so folder then names the directory it
    // created; a null return stops SetUp before anything is built.
    ASSERT_NE(mkdtemp(folder.data()), nullptr);
    root_ = folder;
    fs::create_directories(root_ / "content/trad");
    std::ofstream(root_ / "content/trad/lkstrk-en.txt") << "a=b";
    std::ofstream(root_ / "secret.txt") << "secret";
    fs::create_symlink(root_ / "secret.txt", root_ / "content/trad/link.txt");
    content_ = fs::canonical(root_ / "content");
  }
  void TearDown() override { fs::remove_all(root_); }

  fs::path root_;
  fs::path content_;
};

TEST_F(ContentPathTest, MapsTargetsInsideAndRefusesEveryWayOut) {
  struct Case {
    std::string target;
    PathVerdict verdict;
    std::string file;  // relative to the content folder when inside
  };
  // Query strings and fragments are cut, empty and dot segments and percent escapes are undone
  // before the check; a missing file is still Inside; dots or slashes hidden in escapes,
  // backslashes and a symlink out all Escape; a cut or bad escape, an escaped NUL and a target
  // without a leading slash are Malformed.
  const Case cases[] = {
      {"/trad/lkstrk-en.txt?v=20440", PathVerdict::Inside, "trad/lkstrk-en.txt"},
      {"/trad/lkstrk-en.txt#top", PathVerdict::Inside, "trad/lkstrk-en.txt"},
      {"/trad//./lkstrk%2Den.txt", PathVerdict::Inside, "trad/lkstrk-en.txt"},
      {"/trad/absent.txt", PathVerdict::Inside, "trad/absent.txt"},
      {"/../secret.txt", PathVerdict::Escapes, ""},
      {"/trad/../../secret.txt", PathVerdict::Escapes, ""},
      {"/%2e%2e/secret.txt", PathVerdict::Escapes, ""},
      {"/trad%2f%2E%2E%2f%2e%2e%2fsecret.txt", PathVerdict::Escapes, ""},
      {"/..\\secret.txt", PathVerdict::Escapes, ""},
      {"/trad/link.txt", PathVerdict::Escapes, ""},
      {"/trad/%2", PathVerdict::Malformed, ""},
      {"/trad/%g0", PathVerdict::Malformed, ""},
      {"/trad/a%00", PathVerdict::Malformed, ""},
      {"trad/lkstrk-en.txt", PathVerdict::Malformed, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.target);
    const ResolvedPath resolved = resolveContentPath(root_ / "content", c.target);
    EXPECT_EQ(resolved.verdict, c.verdict);
    if (c.verdict == PathVerdict::Inside) {
      EXPECT_EQ(resolved.file, content_ / c.file);
    }
  }
}

}  // namespace
}  // namespace lks::devserver
