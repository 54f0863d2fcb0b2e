#pragma once

// A fresh client for each clip test: the virtual clock at `depart`, no cached clips, and pictures
// addressed under a folder that does not exist (they fail quietly to load).
#include <gtest/gtest.h>

#include "platform/system/native/virtual_clock.hpp"
#include "shared/outils/EtatZelk.hpp"
#include "shared/outils/affichage/animation/ClipAnim.hpp"
#include "tests/platform/scene/render_fixture.hpp"

namespace lks::test {

class ClipFixture : public ::testing::Test {
 protected:
  explicit ClipFixture(double depart = 0) : depart_(depart) {}
  void SetUp() override {
    EtatZelk::reinitialiser();
    platform::VirtualClock::reset(depart_);
    ClipAnim::defBibliotheque("/absent/", "1");
  }
  void TearDown() override { EtatZelk::reinitialiser(); }

 private:
  double depart_;
};

// The same fresh start for clips drawn by the native renderer.
class ClipRenduFixture : public scene::testing::RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    platform::VirtualClock::reset(0);
    ClipAnim::defBibliotheque("/absent/", "1");
  }
  void TearDown() override { EtatZelk::reinitialiser(); }
};

}  // namespace lks::test
