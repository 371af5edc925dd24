# Two entry points for a fresh Debian 12 machine: `make run` and `make test`.
# Both install what is missing, configure and build into build/.

BUILD_DIR ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)
DEB_PACKAGES := g++ make cmake pkg-config qt6-base-dev qt6-qpa-plugins libgl-dev fonts-dejavu-core \
	libgtest-dev libgmock-dev googletest clang libclang-rt-dev libtifiles-dev libticonv-dev libpng-dev pasmo z80asm \
	desktop-file-utils appstream libxml2-utils shared-mime-info libglib2.0-bin groff-base \
	xvfb xauth xdotool dbus at-spi2-core python3 python3-pyatspi strace \
	qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
# Only the Debian package needs these: dpkg-shlibdeps, file (which CPack asks
# what to strip) and lintian.
PACKAGE_PACKAGES := dpkg-dev file lintian
DEB_FILE := quorvex-tileset-editor_1.0_amd64.deb
# What a screen-reader user hears, with Debian's own screen reader; Orca
# looks for another Orca with procps' pgrep.
ORCA_PACKAGES := orca speech-dispatcher procps
# The measurements also need an X server and Google Benchmark.
BENCH_PACKAGES := xvfb xauth x11-utils libx11-dev libbenchmark-dev valgrind

.PHONY: all deps bench-deps install-packages build run test orca-test soak kill-soak sanitize fuzz bench bench-startup \
	bench-instructions package screenshot translations clean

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

# CTest runs each test in a process of its own; the test binaries then run
# whole, as one process each, so a test that leans on what an earlier one
# left behind (or leaves something for a later one) fails here too. Both in
# English, whatever the caller's locale.
ENGLISH := env -u LC_ALL -u LC_MESSAGES -u LANGUAGE LANG=C.UTF-8
test: build
	cd $(BUILD_DIR) && $(ENGLISH) QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)
	cd $(BUILD_DIR) && for binary in core_tests tiles_tests ui_tests translation_tests; do \
		echo "Whole run: $$binary"; \
		$(ENGLISH) QT_QPA_PLATFORM=offscreen ./tests/$$binary --gtest_brief=1 || exit 1; \
	done

# lupdate over the sources into the six catalogues, filled from
# translations/pending/*.tsv; lists what is still unfinished.
translations: deps
	translations/apply_pending.py --allow-unfinished

# The editor driven by keys with Orca listening, under a private X server and
# D-Bus session: each step checks what Orca says (from its debug log). Two
# runs at once, each in a process namespace of its own, beside an Orca of the
# user's started outside, which must still be running after.
orca-test: build
	@$(MAKE) --no-print-directory install-packages PACKAGES="$(ORCA_PACKAGES)"
	tests/accessibility/orca_isolation_check.sh $(BUILD_DIR)/quorvex-tileset-editor

# The random session for minutes instead of seconds, with a new seed each run
# (QUORVEX_SEED=S replays one).
SOAK_SECONDS ?= 300
soak: build
	QUORVEX_SOAK_SECONDS=$(SOAK_SECONDS) QT_QPA_PLATFORM=offscreen \
		./$(BUILD_DIR)/tests/ui_tests --gtest_filter='RandomSession.*'

# The real editor killed at random moments of random sessions for
# KILL_SOAK_SECONDS, started again and recovered each time (not part of CI).
KILL_SOAK_SECONDS ?= 120
kill-soak: build
	dbus-run-session -- /usr/bin/python3 tests/recovery/killed_editor_test.py \
		$(BUILD_DIR)/quorvex-tileset-editor --soak $(KILL_SOAK_SECONDS)

# Every test again, built with AddressSanitizer and UndefinedBehaviorSanitizer.
SANITIZE_DIR ?= build-sanitize
sanitize: deps
	cmake -S . -B $(SANITIZE_DIR) -DCMAKE_BUILD_TYPE=Debug -DQUORVEX_SANITIZE=ON \
		-DCMAKE_CXX_FLAGS_DEBUG="-O1 -g"
	cmake --build $(SANITIZE_DIR) -j $(JOBS)
	cd $(SANITIZE_DIR) && QT_QPA_PLATFORM=offscreen \
		ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
		LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0 \
		UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
		ctest --output-on-failure -j $(JOBS)

# libFuzzer over the file readers, FUZZ_SECONDS each: the tileset file, and
# quorvex-tiles' calculator files, PNG sheets, hex text and source. New
# inputs each finds go to $(FUZZ_DIR)/<fuzzer>-corpus; copy the interesting
# ones into the seed corpus it starts from (fuzz/corpus,
# fuzz/calculator-corpus, fuzz/png-corpus, fuzz/hex-corpus,
# fuzz/source-corpus).
FUZZ_DIR ?= build-fuzz
FUZZ_SECONDS ?= 60
FUZZERS := tileset_reader_fuzzer:corpus calculator_reader_fuzzer:calculator-corpus \
	png_reader_fuzzer:png-corpus hex_reader_fuzzer:hex-corpus \
	source_reader_fuzzer:source-corpus
# A 4 KiB PNG can decode to a sheet of 34 MB, and AddressSanitizer holds
# freed blocks back for a while, so the PNG fuzzer's memory passes
# libFuzzer's default limit of 2 GB without any leak.
fuzz: deps
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DQUORVEX_FUZZ=ON -DQUORVEX_BUILD_TESTS=OFF
	cmake --build $(FUZZ_DIR) -j $(JOBS) --target $(foreach f,$(FUZZERS),$(word 1,$(subst :, ,$(f))))
	set -e; for pair in $(FUZZERS); do \
		fuzzer=$${pair%%:*}; seeds=$${pair#*:}; \
		mkdir -p $(FUZZ_DIR)/$$fuzzer-corpus; \
		./$(FUZZ_DIR)/$$fuzzer -max_total_time=$(FUZZ_SECONDS) -max_len=4096 -rss_limit_mb=6144 \
			$(FUZZ_DIR)/$$fuzzer-corpus fuzz/$$seeds; \
	done

# Google Benchmark cases on the offscreen platform; then the processor time
# of quorvex-tiles convert beside a Qt Core application that does nothing
# (RUNS alternating runs, 21 by default).
bench: bench-deps build
	cmake -S . -B $(BUILD_DIR) >/dev/null
	cmake --build $(BUILD_DIR) -j $(JOBS) --target quorvex_benchmarks bare_core_application
	QT_QPA_PLATFORM=offscreen ./$(BUILD_DIR)/bench/quorvex_benchmarks $(BENCH_ARGS)
	bench/tiles_processor_time.py $(BUILD_DIR)/src/tiles/quorvex-tiles \
		$(BUILD_DIR)/bench/bare_core_application $(or $(RUNS),21)

# Start-up time and memory beside a bare Qt window, under a private X server.
bench-startup: bench-deps build
	cmake --build $(BUILD_DIR) -j $(JOBS) --target bare_window startup_probe
	bench/startup.sh $(BUILD_DIR) $(or $(RUNS),21)

# Instructions from main until the main window is shown, counted with callgrind.
bench-instructions: bench-deps build
	bench/startup_instructions.sh $(BUILD_DIR)/quorvex-tileset-editor

# The Debian package of everything `cmake --install` installs, checked with
# lintian: an error fails the target (the warnings kept are in the README).
package: build
	@$(MAKE) --no-print-directory install-packages PACKAGES="$(PACKAGE_PACKAGES)"
	cd $(BUILD_DIR) && cpack -G DEB
	lintian --fail-on error --display-info $(BUILD_DIR)/$(DEB_FILE)

# The README's pictures, grabbed from the real main window: in English
# (C) into docs/main-window.png, in another language with
# SCREENSHOT_LANGUAGE=fr (or de) into docs/main-window-fr.png.
SCREENSHOT_LANGUAGE ?= C
SCREENSHOT_FILE = docs/main-window$(if $(filter C en,$(SCREENSHOT_LANGUAGE)),,-$(SCREENSHOT_LANGUAGE)).png
screenshot: build
	cmake --build $(BUILD_DIR) -j $(JOBS) --target screenshot
	QT_QPA_PLATFORM=offscreen ./$(BUILD_DIR)/docs/screenshot --language $(SCREENSHOT_LANGUAGE) $(SCREENSHOT_FILE)

clean:
	rm -rf $(BUILD_DIR)
