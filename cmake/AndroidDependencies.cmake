# The libraries of the phone build (the NDK's toolchain file sets ANDROID). There is no
# pkg-config on the phone: SDL comes from its own CMake package, fmt and nlohmann_json from
# theirs, the C libraries from one prefix built for arm64-v8a with the NDK (docs/ANDROID.md,
# which names the versions: the same as Debian 12's, so both builds see the same headers), GL
# ES, EGL, OpenSL ES, log and android from the NDK itself.
#
# The C libraries get the target names the desktop's pkg-config lookup makes
# (PkgConfig::SDL2, PkgConfig::BULLET, ...), so the layers link the same names on both.
set(ROADVANE_ANDROID_DEPS "" CACHE PATH "Prefix with the native libraries built for the phone (docs/ANDROID.md)")
if(NOT IS_DIRECTORY "${ROADVANE_ANDROID_DEPS}/include")
  message(FATAL_ERROR "ROADVANE_ANDROID_DEPS (\"${ROADVANE_ANDROID_DEPS}\") is not a prefix of the phone's "
    "libraries: build them as docs/ANDROID.md says and pass -DROADVANE_ANDROID_DEPS=/path/to/prefix")
endif()
set(_rv_deps "${ROADVANE_ANDROID_DEPS}")

find_package(Threads REQUIRED)
# The prefix is outside the NDK's sysroot, which the toolchain file confines every search to.
find_package(SDL2 2.26 CONFIG REQUIRED PATHS ${_rv_deps} NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
find_package(fmt 9.1 CONFIG REQUIRED PATHS ${_rv_deps} NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
find_package(nlohmann_json 3.11 CONFIG REQUIRED PATHS ${_rv_deps} NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)

# One library (or a few) of the prefix with its include folder, as PkgConfig::<name>.
function(rv_android_prefix_library name)
  cmake_parse_arguments(A "OPTIONAL" "HEADER;INCLUDE_SUBDIR" "LIBS;LINK" ${ARGN})
  set(found TRUE)
  find_path(RV_ANDROID_${name}_INCLUDE_DIR ${A_HEADER} PATHS ${_rv_deps}/include/${A_INCLUDE_SUBDIR}
    NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
  if(NOT RV_ANDROID_${name}_INCLUDE_DIR)
    set(found FALSE)
  endif()
  set(libraries)
  foreach(lib IN LISTS A_LIBS)
    find_library(RV_ANDROID_${name}_${lib}_LIBRARY NAMES ${lib} PATHS ${_rv_deps}/lib
      NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
    if(RV_ANDROID_${name}_${lib}_LIBRARY)
      list(APPEND libraries ${RV_ANDROID_${name}_${lib}_LIBRARY})
    else()
      set(found FALSE)
    endif()
  endforeach()
  add_library(PkgConfig::${name} INTERFACE IMPORTED)
  if(found)
    set_target_properties(PkgConfig::${name} PROPERTIES
      INTERFACE_INCLUDE_DIRECTORIES "${RV_ANDROID_${name}_INCLUDE_DIR}"
      INTERFACE_LINK_LIBRARIES "${libraries};${A_LINK}")
  elseif(A_OPTIONAL)
    message(STATUS "Android: ${name} is not in ${_rv_deps}; left out")
  else()
    message(FATAL_ERROR "Android: ${name} (${A_HEADER}, ${A_LIBS}) is not in ${_rv_deps} (docs/ANDROID.md)")
  endif()
endfunction()

find_library(RV_ANDROID_LOG log REQUIRED)
find_library(RV_ANDROID_ANDROID android REQUIRED)
find_library(RV_ANDROID_GLESV3 GLESv3 REQUIRED)
find_library(RV_ANDROID_EGL EGL REQUIRED)
find_library(RV_ANDROID_OPENSLES OpenSLES REQUIRED)

# SDL is the one shared library beside libmain.so: its Java half loads it by name.
add_library(PkgConfig::SDL2 INTERFACE IMPORTED)
set_target_properties(PkgConfig::SDL2 PROPERTIES
  INTERFACE_INCLUDE_DIRECTORIES "${_rv_deps}/include/SDL2"
  INTERFACE_LINK_LIBRARIES "SDL2::SDL2;${RV_ANDROID_ANDROID};${RV_ANDROID_LOG}")
add_library(PkgConfig::GLES INTERFACE IMPORTED)
set_target_properties(PkgConfig::GLES PROPERTIES INTERFACE_LINK_LIBRARIES "${RV_ANDROID_GLESV3}")
add_library(PkgConfig::EGL INTERFACE IMPORTED)
set_target_properties(PkgConfig::EGL PROPERTIES INTERFACE_LINK_LIBRARIES "${RV_ANDROID_EGL}")

rv_android_prefix_library(SQLITE3 HEADER sqlite3.h LIBS sqlite3)
rv_android_prefix_library(BULLET HEADER btBulletDynamicsCommon.h INCLUDE_SUBDIR bullet
  LIBS BulletSoftBody BulletDynamics BulletCollision LinearMath)
# OpenAL Soft is linked in statically and plays through OpenSL ES.
rv_android_prefix_library(OPENAL HEADER al.h INCLUDE_SUBDIR AL LIBS openal
  LINK ${RV_ANDROID_OPENSLES} ${RV_ANDROID_LOG} Threads::Threads)
rv_android_prefix_library(FREETYPE HEADER ft2build.h INCLUDE_SUBDIR freetype2 LIBS freetype)
rv_android_prefix_library(HARFBUZZ HEADER hb.h INCLUDE_SUBDIR harfbuzz LIBS harfbuzz LINK PkgConfig::FREETYPE)
rv_android_prefix_library(FRIBIDI HEADER fribidi.h INCLUDE_SUBDIR fribidi LIBS fribidi)
# The text code still asks fontconfig for a face the assets lack; a phone has no fontconfig
# set-up, so it answers nothing and the bundled faces serve. Built into the prefix until the
# text code leaves it out on Android.
rv_android_prefix_library(FONTCONFIG OPTIONAL HEADER fontconfig/fontconfig.h LIBS fontconfig expat
  LINK PkgConfig::FREETYPE)

# Header-only: GLM and stb are copied into the prefix (neither installs a usable package).
find_path(RV_ANDROID_GLM_INCLUDE_DIR glm/glm.hpp PATHS ${_rv_deps}/include NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
if(NOT RV_ANDROID_GLM_INCLUDE_DIR)
  message(FATAL_ERROR "Android: glm/glm.hpp is not in ${_rv_deps}/include (docs/ANDROID.md)")
endif()
add_library(glm::glm INTERFACE IMPORTED)
set_target_properties(glm::glm PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${RV_ANDROID_GLM_INCLUDE_DIR}")
set(STB_INCLUDE_DIR ${_rv_deps}/include/stb CACHE PATH "Folder of the stb headers")
if(NOT EXISTS ${STB_INCLUDE_DIR}/stb_vorbis.h)
  message(FATAL_ERROR "Android: ${STB_INCLUDE_DIR}/stb_vorbis.h is missing (docs/ANDROID.md)")
endif()
