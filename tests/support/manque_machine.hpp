#pragma once

#include <gtest/gtest.h>

#include <cstdlib>

// For a test that lacks a piece of the machine (a GL context, a display): skipped on a developer's
// machine, failed in CI (CI set in the environment), so that a broken runner cannot pass unseen.
#define LKS_SKIP_UNLESS_CI(raison)            \
  do {                                        \
    if (std::getenv("CI") != nullptr) {       \
      FAIL() << (raison);                     \
    } else {                                  \
      GTEST_SKIP() << (raison);               \
    }                                         \
  } while (0)
