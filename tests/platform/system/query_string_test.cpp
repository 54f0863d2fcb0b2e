/*
 * Checks queryValue with and without a leading '?'. A bare name or "name=" gives an empty value,
 * the first repeat wins, '+' and escapes are decoded with malformed escapes kept, and an absent or
 * merely prefixed name gives nullopt.
 */
#include "platform/system/query_string.hpp"

#include <gtest/gtest.h>

namespace lks::platform {
namespace {

TEST(QueryString, ReadsValuesAsThePageDoes) {
  struct Case {
    const char* query;
    const char* name;
    std::optional<std::string> value;
  };
  const Case cases[] = {
      {"?login=0&debug=1", "login", "0"},
      {"login=0&debug=1", "debug", "1"},
      {"?debug", "debug", ""},
      {"?debug=", "debug", ""},
      {"?vol=0.25&vol=1", "vol", "0.25"},
      {"?a=x%20y+z", "a", "x y z"},
      {"?a=%zz", "a", "%zz"},
      {"", "login", std::nullopt},
      {"?loginx=1", "login", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(queryValue(c.query, c.name), c.value) << c.query;
}

}  // namespace
}  // namespace lks::platform
