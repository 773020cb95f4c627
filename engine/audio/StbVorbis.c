/* The Vorbis decoder (stb_vorbis, from libstb-dev) built once for AudioClip::LoadOgg. */
#include <stb_vorbis.h>
