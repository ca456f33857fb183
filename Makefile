# Everything a fresh Debian machine needs: `make run` and `make test`.
BUILD ?= build
JOBS  ?= $(shell nproc)
FUZZ_SECONDS ?= 300
PREFIX ?= /usr/local
SOAK_ROUNDS ?= 200

ASAN_BUILD := build-asan
FUZZ_BUILD := build-fuzz
CONFIGURE  := cmake -S . -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
NO_WINDOWS := -DCOL_EDITOR_GUI=OFF -DCOL_EDITOR_BENCH=OFF
SANITIZERS := -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer
# For every program of the sanitizer build, the test programs and the editor they start alike.
# The leaks that the system's libraries keep till the end are suppressed by library, never ours.
SANITIZER_OPTIONS := ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions=$(CURDIR)/scripts/leak-suppressions \
	UBSAN_OPTIONS=print_stacktrace=1

.PHONY: all deps configure build run test sanitize fuzz soak bench clean
# Steps run one after another in the order listed (`test` prints ctest's summary last);
# ninja does the parallel work inside each.
.NOTPARALLEL:

all: build

deps:
	@scripts/install-deps

$(BUILD)/build.ninja: CMakeLists.txt | deps
	$(CONFIGURE) -B $(BUILD)

# Every target but the benchmarks, our code instrumented; Qt and the system's libraries as Debian ships them.
$(ASAN_BUILD)/build.ninja: CMakeLists.txt | deps
	$(CONFIGURE) -B $(ASAN_BUILD) -DCOL_EDITOR_BENCH=OFF -DCMAKE_CXX_COMPILER=g++ "-DCMAKE_CXX_FLAGS=$(SANITIZERS)"

$(FUZZ_BUILD)/build.ninja: CMakeLists.txt | deps
	$(CONFIGURE) -B $(FUZZ_BUILD) $(NO_WINDOWS) -DCMAKE_CXX_COMPILER=clang++ -DCOL_EDITOR_FUZZ=ON

configure: deps $(BUILD)/build.ninja

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/bin/col-editor

.PHONY: install deb

# The program, its launcher, its icon and the type of its files under PREFIX; DESTDIR stages
# them elsewhere. Installed in place, the desktop's caches are brought up to date, as a package's
# installation does through its triggers, so that ".col" files open with the editor at once.
install: build
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)"
	$(if $(DESTDIR),,update-mime-database "$(PREFIX)/share/mime")
	$(if $(DESTDIR),,update-desktop-database "$(PREFIX)/share/applications")

# A Debian package for /usr, with the dependencies dpkg-shlibdeps finds.
deb: build
	cd $(BUILD) && cpack

# Every test under AddressSanitizer (leaks included) and UndefinedBehaviorSanitizer: the plain C++
# folders, the windows on Qt's offscreen platform, the monkey test and the end-to-end tests on X.
sanitize: $(ASAN_BUILD)/build.ninja
	$(SANITIZER_OPTIONS) cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && $(SANITIZER_OPTIONS) ctest --output-on-failure -j $(JOBS)

# Each fuzzer for FUZZ_SECONDS.
FUZZERS := open_scheme_fuzzer save_scheme_fuzzer
fuzz: $(FUZZ_BUILD)/build.ninja
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target $(FUZZERS)
	for fuzzer in $(FUZZERS); do fuzz/run-fuzzer $(FUZZ_BUILD) $$fuzzer $(FUZZ_SECONDS) || exit 1; done

test: FUZZ_SECONDS = 30
test: build sanitize fuzz
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# One running editor through SOAK_ROUNDS rounds of dialogs on a private X server; `make test`
# runs 10. E2E_WINDOW_MANAGER=openbox runs them under that window manager.
soak: build
	SOAK_ROUNDS=$(SOAK_ROUNDS) $(BUILD)/bin/e2e_soak_tests

# The guarded ratios take the best of five repetitions of each side: one run scatters on a busy machine.
bench: build
	$(BUILD)/bin/col-editor-bench --benchmark_repetitions=5
	$(BUILD)/bin/col-editor-window-bench --benchmark_repetitions=5
	bench/first-paint.sh $(BUILD)/bin

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD)
