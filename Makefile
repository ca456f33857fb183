# Everything a fresh Debian machine needs: `make run` and `make test`.
BUILD ?= build
JOBS  ?= $(shell nproc)
FUZZ_SECONDS ?= 300
PREFIX ?= /usr/local
SOAK_ROUNDS ?= 200

ASAN_BUILD := build-asan
FUZZ_BUILD := build-fuzz
DEB_BUILD  := build-deb
CONFIGURE  := cmake -S . -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
NO_WINDOWS := -DCOL_EDITOR_GUI=OFF
SANITIZERS := -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer
# Unoptimised, with only the line tables the sanitizers' reports read: the quickest to compile. The
# sanitizers find the same faults at -O0; their advice of -O1 is for speed, and the tests spend their
# time in Qt and the X server, not in our code.
SANITIZER_OPTIMIZATION := -O0 -g1 -DNDEBUG
# For every program of the sanitizer build, the test programs and the editor they start alike.
# The leaks that the system's libraries keep till the end are suppressed by library, never ours.
SANITIZER_OPTIONS := ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions=$(CURDIR)/scripts/leak-suppressions \
	UBSAN_OPTIONS=print_stacktrace=1

.PHONY: all deps test-deps bench-deps package-deps configure build run check test sanitize fuzz soak bench clean
# Steps run one after another in the order listed; ninja does the parallel work inside each.
.NOTPARALLEL:

all: build

deps:
	@scripts/install-deps
test-deps:
	@scripts/install-deps tests
bench-deps:
	@scripts/install-deps bench
package-deps:
	@scripts/install-deps package

$(BUILD)/build.ninja: CMakeLists.txt | deps
	$(CONFIGURE) -B $(BUILD)

# Every program and test, our code instrumented; Qt and the system's libraries as Debian ships them.
$(ASAN_BUILD)/build.ninja: CMakeLists.txt | test-deps
	$(CONFIGURE) -B $(ASAN_BUILD) -DCOL_EDITOR_SYSTEM_TESTS=ON -DCMAKE_CXX_COMPILER=g++ "-DCMAKE_CXX_FLAGS=$(SANITIZERS)" \
		"-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=$(SANITIZER_OPTIMIZATION)"

$(FUZZ_BUILD)/build.ninja: CMakeLists.txt | test-deps
	$(CONFIGURE) -B $(FUZZ_BUILD) $(NO_WINDOWS) -DCMAKE_CXX_COMPILER=clang++ -DCOL_EDITOR_FUZZ=ON

configure: deps $(BUILD)/build.ninja

# The editor and the files installed with it; the tests only where they run.
build: configure
	cmake --build $(BUILD) -j $(JOBS) --target installed

run: build
	$(BUILD)/bin/col-editor

# The quick loop while changing the code: the plain build's unit and window tests.
check: configure
	cmake --build $(BUILD) -j $(JOBS)
	@echo "make check: unit and window tests of the plain build; make test runs every test"
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS) --exclude-regex '^(e2e\.|install$$)'

.PHONY: install deb

# The program, its launcher, its icon, the type of its files, its metadata and its manual under
# PREFIX; DESTDIR stages them elsewhere. Installed in place, the desktop's caches are brought up
# to date, as a package's installation does through its triggers, so that ".col" files open with
# the editor at once.
install: build
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)"
	$(if $(DESTDIR),,update-mime-database "$(PREFIX)/share/mime")
	$(if $(DESTDIR),,update-desktop-database "$(PREFIX)/share/applications")

# A Debian package for /usr, with the dependencies dpkg-shlibdeps finds, built as Debian builds
# packages: in a folder of its own, without the tests, with the compiler's and the linker's flags
# of dpkg-buildflags (hardening included) and none of a CMake build type. It fails unless lintian
# finds no error or warning and its metadata and launcher pass their validators.
DEB_FLAGS := DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get
deb: deps package-deps
	cmake -S . -G Ninja -B $(DEB_BUILD) -DCMAKE_BUILD_TYPE=None -DBUILD_TESTING=OFF \
		"-DCMAKE_CXX_FLAGS=$$($(DEB_FLAGS) CPPFLAGS) $$($(DEB_FLAGS) CXXFLAGS)" \
		"-DCMAKE_EXE_LINKER_FLAGS=$$($(DEB_FLAGS) LDFLAGS)" -DCMAKE_STRIP=$(CURDIR)/scripts/debian-strip
	cmake --build $(DEB_BUILD) -j $(JOBS)
	rm -f $(DEB_BUILD)/col-editor_*.deb
	cd $(DEB_BUILD) && cpack
	scripts/check-package $(DEB_BUILD)/col-editor_*.deb

# Every test under AddressSanitizer (leaks included) and UndefinedBehaviorSanitizer: the plain C++
# folders, the windows on Qt's offscreen platform, the monkey test, the end-to-end tests on X and
# Wayland, and the install test.
sanitize: test-deps $(ASAN_BUILD)/build.ninja
	$(SANITIZER_OPTIONS) cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && $(SANITIZER_OPTIONS) ctest --output-on-failure -j $(JOBS)

# Each fuzzer for FUZZ_SECONDS, as many side by side as there are cores: a fuzzer keeps one core busy.
FUZZERS := open_scheme_fuzzer save_scheme_fuzzer recovery_file_fuzzer utf16_text_fuzzer command_line_fuzzer
fuzz: test-deps $(FUZZ_BUILD)/build.ninja
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target $(FUZZERS)
	printf '%s\n' $(FUZZERS) | xargs -P $(JOBS) -I FUZZER fuzz/run-fuzzer $(FUZZ_BUILD) FUZZER $(FUZZ_SECONDS)

# 12 seconds of each fuzzer, five on two cores in about as long as two took for 30, then every
# test once, under the sanitizers, which the plain build would only repeat (ctest's summary comes last).
test: FUZZ_SECONDS = 12
test: fuzz sanitize

# One running editor through SOAK_ROUNDS rounds of dialogs on a private X server; `make test`
# runs 10. E2E_WINDOW_MANAGER=openbox runs them under that window manager.
soak: test-deps configure
	$(CONFIGURE) -B $(BUILD) -DCOL_EDITOR_SYSTEM_TESTS=ON
	cmake --build $(BUILD) -j $(JOBS) --target e2e_soak_tests
	SOAK_ROUNDS=$(SOAK_ROUNDS) $(BUILD)/bin/e2e_soak_tests

# Every benchmark and its guard, and each fuzzer for 30 seconds with its inputs a second, a figure
# printed but not judged.
# The guarded ratios take the best of five repetitions of each side: one run scatters on a busy machine.
bench: bench-deps configure
	$(CONFIGURE) -B $(BUILD) -DCOL_EDITOR_BENCH=ON
	cmake --build $(BUILD) -j $(JOBS)
	$(BUILD)/bin/col-editor-bench --benchmark_repetitions=5
	$(BUILD)/bin/col-editor-window-bench --benchmark_repetitions=5
	bench/first-paint.sh $(BUILD)/bin
	$(MAKE) fuzz FUZZ_SECONDS=30

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD) $(DEB_BUILD)
