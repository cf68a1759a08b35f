#pragma once
// The one place the renderer takes its GL ES 3.0 declarations from; the same header exists on
// Android.
#include <GLES3/gl3.h>
