# Test tiers, as ctest labels, each with a target that builds its programs (tests_unit, tests_loopback,
# tests_e2e, tests_fuzz):
#   unit      no process, socket or window of its own; each program runs whole, its cases shuffled
#   loopback  real local processes, sockets or daemons (devserver, keyring)
#   e2e       real host windows under a virtual display, one at a time
#   fuzz      libFuzzer targets for a bounded time
# In CI (CI set in the environment) a missing virtual display fails the configuration instead of
# leaving the window tests out.
include(GoogleTest)

if(NOT XVFB_RUN AND DEFINED ENV{CI})
  message(FATAL_ERROR "xvfb-run is missing: the window tests cannot run")
endif()

function(lks_tier_target tier)
  if(NOT TARGET tests_${tier})
    add_custom_target(tests_${tier})
  endif()
  if(ARGN)
    add_dependencies(tests_${tier} ${ARGN})
  endif()
endfunction()

# A GoogleTest program of the unit tier. It runs as one test with its cases in a random order, so a
# case that leans on another's leftovers fails; GoogleTest prints the seed, and
# `--gtest_random_seed=N` repeats that order.
# NATIVE_GL: the program draws through the system's GL driver. Under the sanitisers its leak check is
# off (AddressSanitizer and UndefinedBehaviorSanitizer stay on): the software driver's compiled shaders
# allocate from generated code that no stack walk gets through, so those blocks come with no library
# name that a suppression could match.
function(lks_unit_tests target)
  cmake_parse_arguments(arg "NATIVE_GL" "" "" ${ARGN})
  add_test(NAME ${target} COMMAND ${target} --gtest_shuffle)
  set_tests_properties(${target} PROPERTIES LABELS unit TIMEOUT 600)
  if(LKS_SANITIZE AND arg_NATIVE_GL)
    set_tests_properties(${target} PROPERTIES ENVIRONMENT_MODIFICATION "ASAN_OPTIONS=string_append::detect_leaks=0")
  endif()
  lks_tier_target(unit ${target})
endfunction()

# A GoogleTest program of the loopback tier: one test per case, since each starts its own processes.
function(lks_loopback_tests target)
  gtest_discover_tests(${target} PROPERTIES LABELS loopback TIMEOUT 300 DISCOVERY_TIMEOUT 60)
  lks_tier_target(loopback ${target})
endfunction()

# A test that opens a real host window: under the virtual display, and never two at once, since
# WebKit's software rendering on a small machine makes parallel windows miss their timings.
function(lks_window_test name)
  cmake_parse_arguments(arg "" "TIMEOUT;SCREEN" "COMMAND;DEPENDS" ${ARGN})
  if(NOT XVFB_RUN)
    return()
  endif()
  if(NOT arg_SCREEN)
    set(arg_SCREEN 1600x1000x24)
  endif()
  add_test(NAME ${name} COMMAND ${XVFB_RUN} -a -s "-screen 0 ${arg_SCREEN}" ${arg_COMMAND})
  set_tests_properties(${name} PROPERTIES LABELS e2e TIMEOUT ${arg_TIMEOUT} RESOURCE_LOCK host_window)
  lks_tier_target(e2e ${arg_DEPENDS})
endfunction()
