#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lks::platform {

// The decoded value of `name` in a URL query ("a=1&b=x%20y", with or without a leading "?"), as the
// page's URLSearchParams reads it: "+" is a space, a name without "=" has an empty value.
std::optional<std::string> queryValue(std::string_view query, std::string_view name);

}  // namespace lks::platform
