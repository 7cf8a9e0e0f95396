/* miniaudio's implementation, compiled once, with Ogg Vorbis through
   stb_vorbis (its declarations first, its body after miniaudio). */
#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

#define MA_NO_GENERATION
#define MINIAUDIO_IMPLEMENTATION
#include <miniaudio.h>

#undef STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>
