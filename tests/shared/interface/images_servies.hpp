#pragma once

#include <cairo.h>

#include <string>
#include <vector>

#include "platform/scene/texture_cache.hpp"
#include "platform/system/native/native_http.hpp"

namespace lks {

// A small opaque picture as PNG bytes.
inline std::string petitPng() {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 8, 8);
  cairo_t* cr = cairo_create(surface);
  cairo_set_source_rgb(cr, 0.5, 0.7, 0.2);
  cairo_paint(cr);
  cairo_destroy(cr);
  std::string octets;
  cairo_surface_write_to_png_stream(
      surface,
      [](void* sortie, const unsigned char* donnees, unsigned int longueur) {
        static_cast<std::string*>(sortie)->append(reinterpret_cast<const char*>(donnees), longueur);
        return CAIRO_STATUS_SUCCESS;
      },
      &octets);
  cairo_surface_destroy(surface);
  return octets;
}

// Forgets the pictures that earlier tests loaded at these addresses.
inline void oublierImages(const std::vector<std::string>& adresses) {
  for (const auto& adresse : adresses) scene::TextureCache::shared().destroy(adresse);
}

// Serves a small opaque picture at each address, loaded afresh.
inline void servirImages(const std::vector<std::string>& adresses) {
  oublierImages(adresses);
  for (const auto& adresse : adresses) {
    platform::HttpResponse reponse;
    reponse.status = 200;
    reponse.body = petitPng();
    platform::NativeHttp::serve(adresse, reponse);
  }
}

}  // namespace lks
