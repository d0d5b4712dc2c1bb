# SPDX-License-Identifier: GPL-3.0-or-later
# The two everyday commands: `make run` and `make test`. Each installs what is
# missing first; the other targets assume the packages are there (`make deps`).
BUILD_DIR ?= build
JOBS ?= 2
SAN_DIR ?= build-sanitize
DEB_DIR ?= build-deb
TSAN_DIR ?= build-tsan

.PHONY: all deps build run test bench fuzz translations screenshots sanitize tsan install deb clean

all: build

deps:
	@scripts/install-deps.sh

$(BUILD_DIR)/CMakeCache.txt:
	cmake -S . -B $(BUILD_DIR)

build: $(BUILD_DIR)/CMakeCache.txt
	cmake --build $(BUILD_DIR) -j$(JOBS)

run: deps
	@$(MAKE) --no-print-directory build
	$(BUILD_DIR)/shell/tapstorm

test: deps
	@$(MAKE) --no-print-directory build
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j$(JOBS)

bench: build
	@for b in $(BUILD_DIR)/bench/bench_*; do echo "== $$b"; QT_QPA_PLATFORM=offscreen $$b; done

# Brings translations/*.ts up to date with the texts in the code (lupdate); then
# translate what it marked unfinished. The test suite fails until every entry is done.
translations: $(BUILD_DIR)/CMakeCache.txt
	cmake --build $(BUILD_DIR) --target update_translations

# The README's pictures (docs/*.png), made from the program: run it whenever the
# menus, the options or the lock's note change.
screenshots: build
	tools/make-screenshot.sh $(BUILD_DIR)/shell/tapstorm

# The sound fuzzer of `make test` at length: FUZZ_CASES damaged files from FUZZ_SEED.
FUZZ_CASES ?= 5000
FUZZ_SEED ?= 14
fuzz: build
	cd $(BUILD_DIR)/tests && TAPSTORM_FUZZ_CASES=$(FUZZ_CASES) TAPSTORM_FUZZ_SEED=$(FUZZ_SEED) \
	  QT_QPA_PLATFORM=offscreen engine/test_soundfuzz --gtest_filter='SoundFuzz.NoHeaderMutation*'

# The whole test suite under AddressSanitizer and UndefinedBehaviorSanitizer.
sanitize:
	cmake -S . -B $(SAN_DIR) -DTAPSTORM_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
	cmake --build $(SAN_DIR) -j$(JOBS)
	cd $(SAN_DIR) && QT_QPA_PLATFORM=offscreen LSAN_OPTIONS=suppressions=$(CURDIR)/tests/sanitizer/lsan.supp \
	  ctest --output-on-failure -j$(JOBS)

# The tests of the code that runs threads of its own (the glyph preparation, the
# sound thread, the child lock) under ThreadSanitizer. A finding fails its test;
# tests/sanitizer/tsan.supp, built into every executable, names the ones inside
# Qt and the system libraries.
TSAN_TARGETS = tapstorm test_glyphs test_audiooutput test_audiooutput_close test_childlock test_childlock_chord \
  test_childlock_x11 test_idlelock test_waylandlock
tsan:
	cmake -S . -B $(TSAN_DIR) -DTAPSTORM_TSAN=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(TSAN_DIR) -j$(JOBS) --target $(TSAN_TARGETS)
	cd $(TSAN_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j$(JOBS) -R '^test_(glyphs|audiooutput.*|childlock.*|idlelock|waylandlock)$$'

install: build
	cmake --install $(BUILD_DIR)

# A binary Debian package: $(DEB_DIR)/package/tapstorm_<version>_<arch>.deb. Its own
# build holds only what the package ships, without the tests and benchmarks.
deb:
	cmake -S . -B $(DEB_DIR) -DBUILD_TESTING=OFF
	cmake --build $(DEB_DIR) -j$(JOBS)
	cd $(DEB_DIR) && cpack -G DEB

clean:
	rm -rf $(BUILD_DIR) $(SAN_DIR) $(TSAN_DIR) $(DEB_DIR)
