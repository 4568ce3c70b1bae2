# Cross-compiles for 64-bit ARM with Debian's cross compiler and the arm64
# libraries of a multiarch system (dpkg --add-architecture arm64), and runs
# the test programs under qemu-user: ctest and gtest_discover_tests put the
# emulator in front of every program built here.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

find_program(TAVRELO_QEMU_AARCH64 qemu-aarch64 REQUIRED)
# The cross toolchain's own C library and loader, the ones the programs were linked against.
set(CMAKE_CROSSCOMPILING_EMULATOR "${TAVRELO_QEMU_AARCH64};-L;/usr/aarch64-linux-gnu")

# pkg-config reads the arm64 packages' .pc files only.
set(ENV{PKG_CONFIG_LIBDIR} "/usr/lib/aarch64-linux-gnu/pkgconfig:/usr/share/pkgconfig")
unset(ENV{PKG_CONFIG_PATH})
