# The project's commands. `make run` and `make test` install what is missing first; all are safe to
# repeat and incremental.
BUILD_DIR ?= build
BUILD_TYPE ?= RelWithDebInfo
JOBS ?= $(shell nproc)
# Arguments passed to the host by `make run`, e.g. make run ARGS="--server example.org:5555".
ARGS ?=

.PHONY: all deps build test run bench clean

all: build

deps:
	scripts/install-deps.sh

build:
	@test -f $(BUILD_DIR)/build.ninja || cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE)
	cmake --build $(BUILD_DIR) -j $(JOBS)

test: deps
	$(MAKE) build
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

run: deps
	$(MAKE) build
	scripts/run.sh $(ARGS)

bench: build
	scripts/bench.sh $(BUILD_DIR)

clean:
	rm -rf $(BUILD_DIR)
