#pragma once
// Every component the engine offers, for the scene builders that put most of them to use; a file
// that needs one or two includes their own headers, and rebuilds only when those change.
#include "engine/core/audio_source.h"
#include "engine/core/box_collider.h"
#include "engine/core/camera.h"
#include "engine/core/color.h"
#include "engine/core/drawing.h"
