# Two commands do everything from a fresh clone on Debian:
#   make run    builds and opens the window
#   make test   builds and passes every test, on both arithmetic paths and under the sanitizers
# Each target first installs whatever Debian packages it is missing.

SETUP := scripts/setup-debian.sh
JOBS  ?= $(shell nproc)

.PHONY: run test test-fresh build bench bench-startup fuzz soak valgrind screenshot dist package package-test package-check test-arm64 windows test-windows test-windows-core clean setup

setup:
	@$(SETUP) build

build: setup
	cmake --preset default
	cmake --build --preset default -j $(JOBS)

# The window tests' own face, whatever the machine has (tests/CMakeLists.txt);
# fontconfig would look for a relative file name in its own folder.
IN_TEST_FACE := FONTCONFIG_FILE=$(CURDIR)/build/default/tests/fonts/DejaVuSans.conf TAVRELO_TEST_FACE="DejaVu Sans"

# Only the program: the tests and benchmarks wait for `make test`.
run:
	@$(SETUP) run
	cmake --preset default
	cmake --build --preset default -j $(JOBS) --target Tavrelo
	build/default/src/Tavrelo

test: setup
	@$(SETUP) fonts styles accessibility wayland gnome
	cmake --preset default
	cmake --build --preset default -j $(JOBS)
	ctest --preset default -j $(JOBS)
	cmake --preset portable-extended
	cmake --build --preset portable-extended -j $(JOBS)
	ctest --preset portable-extended -j $(JOBS)
	cmake --preset sanitize
	cmake --build --preset sanitize -j $(JOBS)
	ctest --preset sanitize -j $(JOBS)

# The core against strtod and snprintf on both arithmetic paths; ends with the tracked ratios.
# Then a key in the number field until the window is repainted, against a bare line edit,
# both in the window tests' face, whose shaping the time depends on.
bench: build
	build/default/bench/core_bench
	$(IN_TEST_FACE) QT_QPA_PLATFORM=offscreen build/default/bench/keystroke_bench

# Start-up time and memory of the window against a plain Qt Widgets program.
STARTUP_RUNS ?= 20
bench-startup: build
	@$(SETUP) desktop
	scripts/bench-startup.sh $(STARTUP_RUNS)

FUZZ_SECONDS ?= 60
fuzz:
	@$(SETUP) build fuzz
	cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS) --target fuzzers
	scripts/run-fuzzers.sh build/fuzz/fuzz $(FUZZ_SECONDS)

# The window under a million random user actions: prints actions per second
# and resident memory, and fails if memory grows by more than 1 MB after the
# first 1,000 actions. SOAK_SEED replays a reported run.
SOAK_ACTIONS ?= 1000000
SOAK_SEED    ?= 20120530
soak: build
	$(IN_TEST_FACE) QT_QPA_PLATFORM=offscreen TAVRELO_SOAK_ACTIONS=$(SOAK_ACTIONS) TAVRELO_SOAK_SEED=$(SOAK_SEED) \
	  TAVRELO_SOAK_MAX_RSS_GROWTH_KB=1024 build/default/tests/window_soak_tests --gtest_filter='WindowSoak.*'

# The window tests under memcheck, the soak cut to a few thousand actions.
# Fails on any memory error or leak outside the system libraries that
# tests/valgrind.supp names.
VALGRIND_SOAK_ACTIONS ?= 2000
VALGRIND := valgrind --tool=memcheck --error-exitcode=1 --leak-check=full \
            --suppressions=tests/valgrind.supp --gen-suppressions=all
valgrind: build
	@$(SETUP) tools
	$(IN_TEST_FACE) QT_QPA_PLATFORM=offscreen $(VALGRIND) build/default/tests/window_tests
	$(IN_TEST_FACE) QT_QPA_PLATFORM=offscreen TAVRELO_SOAK_ACTIONS=$(VALGRIND_SOAK_ACTIONS) \
	  $(VALGRIND) build/default/tests/window_soak_tests

screenshot: build
	@$(SETUP) desktop fonts
	cmake --preset default
	scripts/screenshot.sh build/default/src/Tavrelo docs build/default

# The core and its tests cross-built for aarch64, where long double is IEEE quad
# and the MPFR path runs, and run under qemu-user, the exact reference included.
# Installs the arm64 libraries, adding that architecture to dpkg (no other target does).
# The first ctest shows which arithmetic path ran and how many reference cases matched
# (60,000 per operation here, ten times the everyday count).
test-arm64:
	@$(SETUP) arm64
	cmake --preset arm64
	cmake --build --preset arm64 -j $(JOBS)
	ctest --preset arm64 --verbose -R '^(ExtendedEnvironment\.ReportsPath|ExactReference)'
	ctest --preset arm64 -j $(JOBS) -E '^(ExtendedEnvironment\.ReportsPath|ExactReference)'

# The release tarball, build/dist/tavrelo-<version>.tar.xz.
dist:
	@$(SETUP) dist
	scripts/dist.sh build/dist

# The Debian source package of that tarball and the binary packages built from
# it in a clean chroot of this release by sbuild, with their tests, as
# Debian's build daemons build, in build/package/; lintian passes both
# without an error or a warning.
package:
	@$(SETUP) package
	scripts/build-package.sh build/package $(JOBS)

# The package's autopkgtest on the package in build/package/, in a throwaway
# system of this release (autopkgtest's chroot runner): the installed program
# driven on an X server. Needs root or sudo.
package-test:
	@$(SETUP) package-test
	scripts/test-package.sh build/package

# Builds the package, runs its autopkgtest, then installs it on this system
# with apt, checks its menu entry and that it starts, purges it and checks
# that nothing is left. Changes the system.
package-check: package
	@$(SETUP) desktop package-test
	scripts/test-package.sh build/package
	scripts/check-package.sh build/package/tavrelo_*_$$(dpkg --print-architecture).deb

# Tavrelo for Windows x64, cross-built with MinGW-w64 against Qt 6.8 LTS built
# from Debian 13's own source package (once: about 20 minutes on 2 cores, then
# cached in ~/.cache/tavrelo), on Debian 13, or elsewhere in a Debian 13 system
# that the build makes for itself (debootstrap; also cached). Leaves in
# build/windows/package the portable Tavrelo-<version>-win64.zip and the
# installer Tavrelo-<version>-setup.exe.
WINDOWS := scripts/windows/in-debian-13.sh
windows:
	$(WINDOWS) scripts/windows/build.sh $(JOBS)

# The Windows build under wine 10 on a private X server: the core tests with the
# exact reference (180,000 cases), the window tests as Windows 10 and 11 in light
# and dark mode, what a screen reader reads through UI Automation, the real
# Tavrelo.exe from the zip driven by keys and mouse, and the installer installed
# and removed.
test-windows: windows
	$(WINDOWS) scripts/windows/test.sh

# The Windows core and its tests alone, cross-built without Qt and run under
# wine: the hardware extended format of MinGW-w64 against the exact reference
# (180,000 cases), in a few minutes and without the Qt build.
test-windows-core:
	@$(SETUP) windows
	cmake --preset windows-core
	cmake --build --preset windows-core -j $(JOBS)
	ctest --preset windows-core --verbose -R '^(ExtendedEnvironment\.ReportsPath|ExactReference)'
	ctest --preset windows-core -j $(JOBS) -E '^(ExtendedEnvironment\.ReportsPath|ExactReference)'

# This README's commands, word for word, on fresh Debian minbase systems made
# by debootstrap in a scratch directory (see the script): DEBIAN=12, 13 or
# testing. Needs root or sudo.
DEBIAN ?= 12
test-fresh:
	@$(SETUP) fresh
	FRESH_DEBIAN=$(DEBIAN) scripts/test-fresh.sh

clean:
	rm -rf build
