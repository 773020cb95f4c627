# Sources of engine/audio
list(APPEND ENGINE_SOURCES audio/AudioClip.cpp audio/AudioSource.cpp audio/AudioListener.cpp
  audio/AudioSystem.cpp audio/ClipFile.cpp audio/NullAudioBackend.cpp audio/OpenALBackend.cpp audio/Synth.cpp
  audio/StbVorbis.c)
# The Vorbis decoder is a third-party single file: build it as it is, without our warnings.
set_source_files_properties(audio/StbVorbis.c PROPERTIES COMPILE_OPTIONS "-w")
