#pragma once

#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/audio/native/recording_audio.hpp"
#include "platform/scene/texture_cache.hpp"
#include "platform/scene/ticker.hpp"
#include "platform/system/clock.hpp"
#include "platform/system/native/console_record.hpp"
#include "platform/system/native/native_host_settings.hpp"
#include "platform/system/native/native_http.hpp"
#include "platform/system/native/virtual_clock.hpp"
#include "shared/interface/rovudaz/MoteurScene.hpp"
#include "shared/outils/EtatZelk.hpp"

namespace lks {

// Full-window scenes on the virtual clock: a frame ticker given to the client's scene engine, pictures
// served by address, and time moved on frame by frame at 60 Hz.
class SceneCadreeTest : public ::testing::Test {
 protected:
  static constexpr const char* kHoteWeb = "http://127.0.0.1:8080/";
  static constexpr double kImage = 1000.0 / 60;

  void SetUp() override {
    EtatZelk::reinitialiser();
    platform::VirtualClock::reset(1000);
    platform::HostSettings hote;
    hote.webHost = kHoteWeb;
    platform::NativeHostSettings::set(hote);
    MoteurScene::instance().ticker = &ticker;
  }
  void TearDown() override {
    racine.removeChildren();
    EtatZelk::reinitialiser();
  }

  // Forgets the pictures that earlier tests loaded at these addresses.
  static void oublierImages(const std::vector<std::string>& adresses) {
    for (const auto& adresse : adresses) scene::TextureCache::shared().destroy(adresse);
  }
  // Serves a small opaque picture at each address, loaded afresh.
  static void servirImages(const std::vector<std::string>& adresses) {
    oublierImages(adresses);
    for (const auto& adresse : adresses) {
      platform::HttpResponse reponse;
      reponse.status = 200;
      reponse.body = png();
      platform::NativeHttp::serve(adresse, reponse);
    }
  }

  // Moves time on by `ms`, a frame at a time: timers fall due, then the frame steps run.
  void avancer(double ms) {
    while (ms > 1e-9) {
      const double pas = std::min(ms, kImage);
      platform::VirtualClock::advance(pas);
      ticker.update(platform::nowMs());
      ms -= pas;
    }
  }

  scene::Ticker ticker;
  scene::Container racine;  // the client's scene root

 private:
  static std::string png() {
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
};

}  // namespace lks
