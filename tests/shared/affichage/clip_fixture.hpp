#pragma once

// A fresh clip library for each test: the virtual clock at `depart`, the console cleared, no cached
// clips, and pictures addressed under a folder that does not exist (they fail quietly to load).
#include <gtest/gtest.h>

#include "platform/system/native/console_record.hpp"
#include "platform/system/native/virtual_clock.hpp"
#include "shared/outils/affichage/animation/ClipAnim.hpp"

namespace lks::test {

class ClipFixture : public ::testing::Test {
 protected:
  explicit ClipFixture(double depart = 0) : depart_(depart) {}
  void SetUp() override {
    platform::VirtualClock::reset(depart_);
    platform::ConsoleRecord::clear();
    ClipAnim::reinitialiser();
    ClipAnim::defBibliotheque("/absent/", "1");
  }
  void TearDown() override { ClipAnim::reinitialiser(); }

 private:
  double depart_;
};

}  // namespace lks::test
