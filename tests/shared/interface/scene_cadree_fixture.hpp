#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/audio/native/recording_audio.hpp"
#include "platform/scene/ticker.hpp"
#include "platform/system/clock.hpp"
#include "platform/system/native/console_record.hpp"
#include "platform/system/native/native_host_settings.hpp"
#include "platform/system/native/native_http.hpp"
#include "platform/system/native/virtual_clock.hpp"
#include "shared/interface/rovudaz/MoteurScene.hpp"
#include "shared/outils/EtatZelk.hpp"
#include "tests/shared/interface/images_servies.hpp"

namespace lks {

// Full-window scenes on the virtual clock: a frame ticker given to the client's scene engine, pictures
// served by address (images_servies.hpp), and time moved on frame by frame at 60 Hz.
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
};

}  // namespace lks
