#pragma once

#include <string>

namespace lks {

// Adds a font face to the page from an address; the page draws text with it once it has arrived.
void chargerPolicePage(const std::string& nom, const std::string& adresse);

}  // namespace lks
