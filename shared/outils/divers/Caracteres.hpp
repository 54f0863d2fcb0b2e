#pragma once

#include <cstddef>
#include <string_view>

namespace lks {

// Texts counted by characters (UTF-8 code points), never cut in the middle of one.

std::size_t nombreCaracteres(std::string_view texte);
// The first `caracteres` characters of the text (all of it when it has fewer).
std::string_view debutCaracteres(std::string_view texte, std::size_t caracteres);

}  // namespace lks
