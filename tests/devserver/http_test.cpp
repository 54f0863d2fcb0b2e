// The web host over real loopback: what the page fetches, with the page's own query strings.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "tests/devserver/loopback_clients.hpp"
#include "tests/support/devserver_process.hpp"

namespace lks::test {
namespace {

// The Origin header the page sends; every answer to it must carry access-control-allow-origin "*".
const std::map<std::string, std::string> kFromPage{{"Origin", "lks://localhost"}};

class WebHostTest : public ::testing::Test {
 protected:
  // One devserver serves the whole suite, since each start forks and waits for its port line.
  // TearDownTestSuite deletes it, which terminates the child.
  static void SetUpTestSuite() { server_ = new DevserverProcess(); }
  static void TearDownTestSuite() { delete server_; }
  static DevserverProcess* server_;
};
DevserverProcess* WebHostTest::server_ = nullptr;

// Binary read, so bodies compare byte for byte. A missing file yields an empty string, which is
// why the body is also checked for being non-empty.
std::string contentFile(const std::string& relative) {
  std::ifstream in(std::string(LKS_CONTENT_DIR) + "/" + relative, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST_F(WebHostTest, ServesTheContentWithItsTypeWhateverTheQuery) {
  struct Case {
    std::string target;
    std::string file;
    std::string type;
  };
  // The queries differ in form ("?v=", "?v1.2.1" with no '=', "?d=", none); the same file and type
  // must come back for each.
  const Case cases[] = {
      {"/trad/lkstrk-en.txt?v=20440", "trad/lkstrk-en.txt", "text/plain; charset=utf-8"},
      {"/trad/commun-fr.txt?v=20440", "trad/commun-fr.txt", "text/plain; charset=utf-8"},
      {"/ressources/game_logo.png?v=1.2.1", "ressources/game_logo.png", "image/png"},
      {"/ressources/data.bin?v1.2.1", "ressources/data.bin", "application/octet-stream"},
      {"/ressources/shaders/eau.frag?v=1.2.1", "ressources/shaders/eau.frag", "text/plain; charset=utf-8"},
      {"/ressources/polices/grobold.ttf", "ressources/polices/grobold.ttf", "font/ttf"},
      {"/ressources/sounds/intro.mp3?d=1765886400000", "ressources/sounds/intro.mp3", "audio/mpeg"},
      {"/lkstrk/interface/drapeaux/GB.png?v=1.2.1", "lkstrk/interface/drapeaux/GB.png", "image/png"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.target);
    const HttpReply reply = httpRequest(server_->httpPort(), "GET", c.target, kFromPage);
    EXPECT_EQ(reply.status, 200);
    EXPECT_EQ(reply.header("content-type"), c.type);
    EXPECT_EQ(reply.header("access-control-allow-origin"), "*");
    EXPECT_EQ(reply.body, contentFile(c.file));
    EXPECT_FALSE(reply.body.empty());
  }
}

TEST_F(WebHostTest, RefusesPathsOutsideTheContentAndAnswersMissingFilesWith404) {
  struct Case {
    std::string target;
    int status;
  };
  // "/ressources/" names a directory, not a file, and gets 404. Dot-dot paths are refused with 403
  // whether plain, percent-encoded in either case, or joined with an encoded backslash. A
  // malformed escape or an encoded NUL gets 400.
  const Case cases[] = {
      {"/ressources/absent.png?v=1.2.1", 404},
      {"/ressources/", 404},
      {"/../CMakeCache.txt", 403},
      {"/trad/../../CMakeCache.txt", 403},
      {"/%2e%2e/CMakeCache.txt", 403},
      {"/trad/%2E%2E%2F%2E%2E%2FCMakeCache.txt", 403},
      {"/trad/..%5c..%5cCMakeCache.txt", 403},
      {"/trad/%zz", 400},
      {"/trad/a%00.txt", 400},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.target);
    const HttpReply reply = httpRequest(server_->httpPort(), "GET", c.target, kFromPage);
    EXPECT_EQ(reply.status, c.status);
    // Whatever the status, the body must not contain text from the file outside the content
    // directory.
    EXPECT_EQ(reply.body.find("CMAKE"), std::string::npos);
  }
}

// A CORS preflight gets 204 with no body, and the requested headers are echoed back as allowed.
TEST_F(WebHostTest, AnswersPreflightsHeadAndRefusesWrites) {
  const HttpReply preflight = httpRequest(server_->httpPort(), "OPTIONS", "/ressources/game_logo.png",
                                          {{"Origin", "lks://localhost"},
                                           {"Access-Control-Request-Method", "GET"},
                                           {"Access-Control-Request-Headers", "range"}});
  EXPECT_EQ(preflight.status, 204);
  EXPECT_EQ(preflight.header("access-control-allow-origin"), "*");
  EXPECT_NE(preflight.header("access-control-allow-methods").find("GET"), std::string::npos);
  EXPECT_EQ(preflight.header("access-control-allow-headers"), "range");

  const HttpReply head = httpRequest(server_->httpPort(), "HEAD", "/ressources/ombre.png?v=1.2.1", kFromPage);
  EXPECT_EQ(head.status, 200);
  // HEAD reports the real file size in content-length but sends no body.
  EXPECT_EQ(head.header("content-length"), std::to_string(contentFile("ressources/ombre.png").size()));
  EXPECT_TRUE(head.body.empty());

  const HttpReply post = httpRequest(server_->httpPort(), "POST", "/trad/lkstrk-en.txt", kFromPage);
  // Any method other than GET, HEAD and OPTIONS here is refused with 405.
  EXPECT_EQ(post.status, 405);
}

}  // namespace
}  // namespace lks::test
