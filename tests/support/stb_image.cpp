// The PNG reader of the tests that look at pictures, compiled once for all of them.
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>
