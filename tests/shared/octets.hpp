/*
 * Converts between byte vectors and readable hexadecimal for tests: hex(string) parses each
 * space-separated token in base 16 and narrows it to a byte, hexChamps regroups spaceless fields
 * into pairs first, and hex(span) writes uppercase two-digit pairs joined by single spaces.
 */
#pragma once

// Byte helpers for tests: "AC 02" ⇄ bytes.
#include <cstdint>
#include <cstdio>
#include <span>
#include <sstream>
#include <string>
#include <vector>

namespace lks::test {

inline std::vector<std::uint8_t> hex(const std::string& texte) {
  std::vector<std::uint8_t> octets;
  std::istringstream flux(texte);
  std::string paire;
  while (flux >> paire) octets.push_back(static_cast<std::uint8_t>(std::stoul(paire, nullptr, 16)));
  return octets;
}

// Hexadecimal in fields of any width, spaces only for reading ("80 07 0000002A").
inline std::vector<std::uint8_t> hexChamps(const std::string& texte) {
  std::string paires;
  for (const char c : texte) {
    if (c == ' ') continue;
    // Every third character of the rebuilt text is a space, so "0000002A" becomes "00 00 00 2A".
    if (paires.size() % 3 == 2) paires += ' ';
    paires += c;
  }
  return hex(paires);
}

inline std::string hex(std::span<const std::uint8_t> octets) {
  std::string texte;
  char paire[4];
  for (const auto octet : octets) {
    std::snprintf(paire, sizeof paire, "%02X", octet);
    if (!texte.empty()) texte += ' ';
    texte += paire;
  }
  return texte;
}

}  // namespace lks::test
