#include "shared/outils/divers/Caracteres.hpp"

namespace lks {
namespace {

// Every byte but the continuation bytes of a UTF-8 sequence starts a character.
bool debutCaractere(char octet) { return (static_cast<unsigned char>(octet) & 0xC0) != 0x80; }

}  // namespace

std::size_t nombreCaracteres(std::string_view texte) {
  std::size_t nombre = 0;
  for (const char octet : texte) nombre += debutCaractere(octet) ? 1 : 0;
  return nombre;
}

std::string_view debutCaracteres(std::string_view texte, std::size_t caracteres) {
  std::size_t vus = 0;
  for (std::size_t i = 0; i < texte.size(); ++i) {
    if (debutCaractere(texte[i]) && vus++ == caracteres) return texte.substr(0, i);
  }
  return texte;
}

}  // namespace lks
