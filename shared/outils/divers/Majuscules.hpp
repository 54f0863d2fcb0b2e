#pragma once

#include <string>
#include <string_view>

namespace lks {

// The text in upper case, letter by letter, in every script that has cases (Latin, Greek, Cyrillic,
// Armenian …); other characters, and bytes that are not UTF-8, stay as they are.
std::string enMajuscules(std::string_view texte);

}  // namespace lks
