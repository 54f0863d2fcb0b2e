/*
 * Shared base for widget tests: it resets global state and sets the virtual clock to 1000 ms
 * around each test. It also lists recorded plays and dispatches synthetic events with pointer
 * coordinates.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/audio/native/recording_audio.hpp"
#include "platform/dom/native/native_document.hpp"
#include "platform/system/native/virtual_clock.hpp"
#include "shared/outils/EtatZelk.hpp"

namespace lks {

// A fresh document, clock and sound player for each widget test.
class RovudazTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EtatZelk::reinitialiser();
    platform::VirtualClock::reset(1000);
  }
  void TearDown() override { EtatZelk::reinitialiser(); }

  // The click sounds played so far, as "name@volume".
  static std::vector<std::string> sonsJoues() {
    std::vector<std::string> sons;
    for (const auto& play : audio::RecordingAudio::decisionsOf("play")) {
      const double volume = audio::RecordingAudio::playback(play.playback).volume;
      std::string url = audio::RecordingAudio::url(play.source);
      // The name is the URL after its last slash minus the last four characters. The volume is cut
      // to three characters, so 0.5, printed as "0.500000", becomes "0.5".
      const auto debut = url.rfind('/') + 1;
      sons.push_back(url.substr(debut, url.size() - debut - 4) + "@" + std::to_string(volume).substr(0, 3));
    }
    return sons;
  }

  static void envoyer(const dom::Node& cible, std::string type, double x = 0, double y = 0) {
    dom::Event evenement;
    evenement.type = std::move(type);
    evenement.clientX = x;
    evenement.clientY = y;
    dom::NativeDocument::dispatch(cible, evenement);
  }
};

}  // namespace lks
