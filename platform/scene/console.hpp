#pragma once

#include <functional>
#include <string>

namespace lks::scene {

// Where the renderer reports problems it recovers from (a missing picture, a filter program that
// does not compile): the page's console, or standard error natively.
void consoleError(const std::string& message);

// Replaces the destination (tests capture it); an empty function restores the default.
void setConsoleSink(std::function<void(const std::string&)> sink);

}  // namespace lks::scene
