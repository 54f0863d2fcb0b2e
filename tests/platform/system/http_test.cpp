/*
 * Checks httpGet through NativeHttp. Answers arrive only once VirtualClock::runDue runs, in
 * request order. A served address gives its response, an unserved one gives 404, and a failed real
 * connection gives status 0 with an error text.
 */
#include <gtest/gtest.h>

#include "platform/system/native/native_http.hpp"
#include "platform/system/native/virtual_clock.hpp"

namespace lks::platform {
namespace {

TEST(NativeHttp, AnswersFromTheEventLoopWithServedResponsesOr404) {
  VirtualClock::reset();
  NativeHttp::reset();
  NativeHttp::serve("http://h/trad/fr.txt", {200, "a=b", {}});
  std::vector<HttpResponse> answers;
  httpGet("http://h/trad/fr.txt", [&](const HttpResponse& r) { answers.push_back(r); });
  httpGet("http://h/missing", [&](const HttpResponse& r) { answers.push_back(r); });
  EXPECT_TRUE(answers.empty());
  VirtualClock::runDue();
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_TRUE(answers[0].ok());
  EXPECT_EQ(answers[0].body, "a=b");
  EXPECT_EQ(answers[1].status, 404);
  EXPECT_FALSE(answers[1].ok());
  EXPECT_EQ(NativeHttp::requests(), (std::vector<std::string>{"http://h/trad/fr.txt", "http://h/missing"}));
}

TEST(NativeHttp, NetworkFailureIsAnErrorWithStatusZero) {
  VirtualClock::reset();
  NativeHttp::reset();
  NativeHttp::useNetwork(true);
  // The answer starts at -1, so a status of 0 shows the callback really ran.
  HttpResponse answer{-1, {}, {}};
  httpGet("http://127.0.0.1:1/x", [&](const HttpResponse& r) { answer = r; });
  VirtualClock::runDue();
  EXPECT_EQ(answer.status, 0);
  EXPECT_FALSE(answer.error.empty());
  NativeHttp::reset();
}

}  // namespace
}  // namespace lks::platform
