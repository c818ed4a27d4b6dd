// An independent reader for checking what the picture writer produced.
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>
