# Two entry points for a fresh Debian 12 machine: `make run` and `make test`.
# Both install what is missing, configure and build into build/.

BUILD_DIR ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)
DEB_PACKAGES := g++ make cmake pkg-config qt6-base-dev qt6-qpa-plugins libgl-dev fonts-dejavu-core \
	libgtest-dev libgmock-dev googletest clang libclang-rt-dev
# Only the measurements need an X server and Google Benchmark.
BENCH_PACKAGES := xvfb xauth x11-utils libx11-dev libbenchmark-dev

.PHONY: all deps bench-deps build run test bench-startup clean

all: build

# dpkg-query answers quickly; apt-get only runs when something is missing.
deps:
	@$(MAKE) --no-print-directory install-packages PACKAGES="$(DEB_PACKAGES)"

bench-deps: deps
	@$(MAKE) --no-print-directory install-packages PACKAGES="$(BENCH_PACKAGES)"

install-packages:
	@missing=$$(for p in $(PACKAGES); do \
		dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q '^install ok installed$$' || echo $$p; \
	done); \
	if [ -n "$$missing" ]; then \
		echo "Installing:" $$missing; \
		$(SUDO) apt-get update -qq && \
		DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq --no-install-recommends $$missing; \
	fi

$(BUILD_DIR)/CMakeCache.txt: | deps
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: deps $(BUILD_DIR)/CMakeCache.txt
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	./$(BUILD_DIR)/quorvex-tileset-editor

test: build
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# Start-up time and memory beside a bare Qt window, under a private X server.
bench-startup: bench-deps build
	cmake --build $(BUILD_DIR) -j $(JOBS) --target bare_window startup_probe
	bench/startup.sh $(BUILD_DIR) $(or $(RUNS),21)

clean:
	rm -rf $(BUILD_DIR)
