# Shared compile flags for every Roadvane target.
add_library(rv_flags INTERFACE)
target_compile_options(rv_flags INTERFACE -Wall -Wextra -Wno-missing-field-initializers)
# g++ 12 at -O3 reports -Wrestrict inside libstdc++ for plain "text" + std::string (a known
# false positive of that compiler), which would fail optimised builds with warnings as errors.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(rv_flags INTERFACE -Wno-restrict)
endif()
# No fused multiply-adds: gcc fuses a*b+c into one rounding wherever the CPU has the
# instruction (every arm64 phone; x86-64 without -march has none), so a seeded run would
# drift between a phone and a desktop. Kept off, both compute the same floats.
target_compile_options(rv_flags INTERFACE -ffp-contract=off)
if(ROADVANE_WARNINGS_AS_ERRORS)
  target_compile_options(rv_flags INTERFACE -Werror)
endif()
if(ROADVANE_ASAN)
  target_compile_options(rv_flags INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer)
  target_link_options(rv_flags INTERFACE -fsanitize=address,undefined)
endif()
if(ROADVANE_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "ROADVANE_FUZZ needs clang (libFuzzer): configure with CC=clang CXX=clang++")
  endif()
  # Coverage for the fuzzer's guidance in every library; the harnesses link libFuzzer's main.
  target_compile_options(rv_flags INTERFACE -fsanitize=fuzzer-no-link)
  # clang 14 cannot emit UBSan's function-type check next to the fuzzer's coverage tables in
  # some units ("Cannot represent a difference across sections", game/core/events/NoxButton.cpp);
  # that one check is left out of the fuzzing build, every other sanitizer check stays.
  if(ROADVANE_ASAN AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 15)
    target_compile_options(rv_flags INTERFACE -fno-sanitize=function)
  endif()
endif()
if(ROADVANE_TSAN)
  target_compile_options(rv_flags INTERFACE -fsanitize=thread)
  target_link_options(rv_flags INTERFACE -fsanitize=thread)
endif()
include(GNUInstallDirs)
# Where an installed game finds its assets, relative to the executable's folder.
file(RELATIVE_PATH ROADVANE_ASSETS_FROM_BIN "/prefix/${CMAKE_INSTALL_BINDIR}"
  "/prefix/${CMAKE_INSTALL_DATADIR}/roadvane/assets")
target_compile_definitions(rv_flags INTERFACE ROADVANE_VERSION="${PROJECT_VERSION}"
  ROADVANE_ASSETS_FROM_BIN="${ROADVANE_ASSETS_FROM_BIN}")
# The build tree lays its assets out as an install does, so the game and its tools run from
# build/ without the source path compiled in (only the tests know it, to read fixtures).
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/${CMAKE_INSTALL_DATADIR}/roadvane)
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets ${PROJECT_BINARY_DIR}/${CMAKE_INSTALL_DATADIR}/roadvane/assets SYMBOLIC)
