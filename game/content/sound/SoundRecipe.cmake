# The generated sounds are cached on disk between runs (GameSounds). Each cache file carries a
# hash of the code that makes the sounds, so a build whose recipes changed never plays a stale
# file; editing one of these files re-runs CMake to take the new hash.
set(_rv_sound_recipe_files
  ${CMAKE_CURRENT_LIST_DIR}/GameSounds.cpp ${CMAKE_CURRENT_LIST_DIR}/SoundEffects.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SoundEffects.h ${CMAKE_CURRENT_LIST_DIR}/MusicLoops.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Instruments.cpp ${CMAKE_CURRENT_LIST_DIR}/Instruments.h
  ${PROJECT_SOURCE_DIR}/engine/audio/Synth.cpp ${PROJECT_SOURCE_DIR}/engine/audio/Synth.h
  ${PROJECT_SOURCE_DIR}/engine/audio/AudioClip.cpp)
set(_rv_sound_recipe "")
foreach(_f IN LISTS _rv_sound_recipe_files)
  file(SHA256 ${_f} _h)
  string(APPEND _rv_sound_recipe ${_h})
endforeach()
string(SHA256 _rv_sound_recipe "${_rv_sound_recipe}")
string(SUBSTRING ${_rv_sound_recipe} 0 16 _rv_sound_recipe)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_rv_sound_recipe_files})
set_source_files_properties(content/sound/GameSounds.cpp PROPERTIES
  COMPILE_DEFINITIONS ROADVANE_SOUND_RECIPE=0x${_rv_sound_recipe}ull)
