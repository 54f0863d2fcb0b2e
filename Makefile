# The project's commands. `make run` and `make test` install what is missing first; all are safe to
# repeat and incremental.
BUILD_DIR ?= build
# The unit and loopback tiers again, under AddressSanitizer and UndefinedBehaviorSanitizer.
SANITIZE_DIR ?= $(BUILD_DIR)/sanitize
BUILD_TYPE ?= RelWithDebInfo
JOBS ?= $(shell nproc)
# Arguments passed to the host by `make run`, e.g. make run ARGS="--server example.org:5555".
ARGS ?=
# What `make run` runs: the host (it packs the WebAssembly client), the devserver and its demo content.
RUN_TARGETS = larkspur-trek lks-devserver lks_content
CTEST = ctest --output-on-failure -j $(JOBS)
# A sanitiser's finding stops the program at once, with the stack that led to it; the system libraries'
# memory kept until exit is not reported as a leak. intercept_tls_get_addr=0: this compiler's sanitiser
# runtime misreads the C library's dynamic thread-local blocks, and the leak check then crashes at exit in
# programs with threads (TLS connections); static thread-local blocks are still scanned.
SANITIZER_ENV = ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:intercept_tls_get_addr=0 \
  UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  LSAN_OPTIONS=suppressions=$(CURDIR)/tests/sanitize/lsan.supp:print_suppressions=0

.PHONY: all deps configure build build-all test test-fast test-sanitize run bench clean

all: build

deps:
	scripts/install-deps.sh

configure:
	@test -f $(BUILD_DIR)/build.ninja || cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE)

# Only what `make run` runs.
build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS) --target $(RUN_TARGETS)

# Everything: the game, the tests of every tier, the benchmarks and the fuzz targets.
build-all: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

# Every tier (unit, loopback, e2e, fuzz), then the unit and loopback tiers again under the sanitisers.
test: deps
	$(MAKE) build-all
	cd $(BUILD_DIR) && $(CTEST)
	$(MAKE) test-sanitize

# The unit tier alone: seconds once built.
test-fast: configure
	cmake --build $(BUILD_DIR) -j $(JOBS) --target tests_unit
	cd $(BUILD_DIR) && $(CTEST) -L unit

# The sanitised tiers alone, built in their own folder. The content tools run by the build keep their
# pictures' memory to the end: no leak check while building.
test-sanitize:
	@test -f $(SANITIZE_DIR)/build.ninja || \
	  cmake -S . -B $(SANITIZE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DLKS_SANITIZE=ON
	ASAN_OPTIONS=detect_leaks=0 cmake --build $(SANITIZE_DIR) -j $(JOBS) --target tests_unit tests_loopback
	cd $(SANITIZE_DIR) && $(SANITIZER_ENV) $(CTEST) -L 'unit|loopback'

run: deps
	$(MAKE) build
	scripts/run.sh $(ARGS)

bench: build-all
	scripts/bench.sh $(BUILD_DIR)

clean:
	rm -rf $(BUILD_DIR)
