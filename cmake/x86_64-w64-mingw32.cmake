# Cross-compiles Tavrelo for Windows x64 with MinGW-w64 against the Qt that
# scripts/windows/build-qt.sh builds (-DTAVRELO_QT_PREFIX=its prefix), and runs
# the test programs under wine: ctest and gtest_discover_tests put the wine
# wrapper in front of every program built here.
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-x86_64-compilers.cmake)

list(APPEND CMAKE_PREFIX_PATH ${TAVRELO_QT_PREFIX})
# moc, uic and rcc come from the build machine's Qt of the same version.
set(QT_HOST_PATH /usr CACHE PATH "")
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake CACHE PATH "")

# The DLLs a program built here needs: Qt's and the MinGW-w64 runtime's.
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libstdc++-6.dll
                OUTPUT_VARIABLE libstdcxx_dll OUTPUT_STRIP_TRAILING_WHITESPACE)
get_filename_component(compiler_runtime_dir "${libstdcxx_dll}" DIRECTORY)
set(TAVRELO_WINDOWS_DLL_DIRS "${compiler_runtime_dir}:/usr/x86_64-w64-mingw32/lib")
if(TAVRELO_QT_PREFIX)
  string(PREPEND TAVRELO_WINDOWS_DLL_DIRS "${TAVRELO_QT_PREFIX}/bin:")
endif()
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../scripts/windows/wine-run.sh ${TAVRELO_WINDOWS_DLL_DIRS})
