#pragma once

#include <cstdint>
#include <memory>

#include "platform/scene/color_matrix_filter.hpp"

namespace lks {

// The interface's colour palette (0xRRGGBB, or texts for the document) and colour helpers.
class Couleur {
 public:
  static constexpr std::uint32_t BLANC_PUR = 0xFFFFFF;
  static constexpr std::uint32_t BLANC_CASSE = 0xC2C2DA;
  static constexpr std::uint32_t VERT = 0x009D9D;
  static constexpr std::uint32_t ORANGE_FC = 0xFF8547;
  static constexpr std::uint32_t VERT_POMME = 0x2ECF73;
  static constexpr std::uint32_t BLEU = 0x6C77C0;
  static constexpr std::uint32_t ROUGE = 0xCB546B;
  static constexpr std::uint32_t JAUNE = 0xBABD2F;
  static constexpr std::uint32_t ROSE = 0xED67EA;
  static constexpr std::uint32_t ROUGE_ADMIN = 0xEB1D51;
  static constexpr std::uint32_t BLEU_MC = 0x2F7FCC;
  static constexpr std::uint32_t GRIS = 0x60608F;
  static constexpr std::uint32_t ARGENT = 0xE3E3E3;
  static constexpr std::uint32_t DORE = 0xFFD991;
  static constexpr std::uint32_t ORANGE = 0xF79337;
  static constexpr const char* _ORANGE = "#F79337";
  static constexpr const char* _VERT = "#009D9D";
  static constexpr const char* _VERT_POMME = "#2ECF73";

  // Each of red, green and blue times `diff`, kept within 0…255 and truncated.
  static std::uint32_t contrasteCouleur(std::uint32_t couleur, double diff);
  // The hover highlight of drawn elements: brightness 1.3, one filter shared by all.
  static const std::shared_ptr<scene::ColorMatrixFilter>& filtreLumiere();
};

}  // namespace lks
