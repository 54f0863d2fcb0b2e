#pragma once

#include <cairo.h>

#include <string>
#include <vector>

#include "platform/scene/texture_cache.hpp"
#include "platform/system/native/native_http.hpp"

namespace lks {

// An opaque picture of one colour as PNG bytes.
inline std::string pngUni(int largeur, int hauteur, double rouge, double vert, double bleu) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, largeur, hauteur);
  cairo_t* cr = cairo_create(surface);
  cairo_set_source_rgb(cr, rouge, vert, bleu);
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

// A small opaque picture as PNG bytes.
inline std::string petitPng() { return pngUni(8, 8, 0.5, 0.7, 0.2); }

// Forgets the pictures that earlier tests loaded at these addresses.
inline void oublierImages(const std::vector<std::string>& adresses) {
  for (const auto& adresse : adresses) scene::TextureCache::shared().destroy(adresse);
}

// Serves these bytes at the address, loaded afresh.
inline void servirImage(const std::string& adresse, std::string png) {
  oublierImages({adresse});
  platform::HttpResponse reponse;
  reponse.status = 200;
  reponse.body = std::move(png);
  platform::NativeHttp::serve(adresse, reponse);
}

// Serves a small opaque picture at each address, loaded afresh.
inline void servirImages(const std::vector<std::string>& adresses) {
  for (const auto& adresse : adresses) servirImage(adresse, petitPng());
}

}  // namespace lks
