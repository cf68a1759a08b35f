#pragma once

// GLSL ES 3.00 sources of the renderer's programs.
#include <string>
#include <string_view>

namespace bt::shaders {

extern const char* const kLitVertex;
extern const char* const kLitFragment;
extern const char* const kDepthVertex;
extern const char* const kDepthFragment;
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
extern const char* const kParticleVertex;
extern const char* const kParticleFragment;
extern const char* const kUiVertex;
extern const char* const kUiFragment;
extern const char* const kScreenVertex;
extern const char* const kBrightFragment;
extern const char* const kGlowFragment;
extern const char* const kFinishFragment;
extern const char* const kGlowAddFragment;
// The source with the picture's grade, `vec3 graded(vec3 colour, float coverage)` and its
// uniforms (see PictureGrade), added after its version and precision lines; with `graded` false,
// the same functions leave a colour as it is and the program has no grade uniforms.
std::string withGrading(const char* source, bool graded = true);
// The source with the grade's part that needs no pixel, `vec3 gradedColour(vec3 colour, float
// coverage)`, for a vertex stage; its fragment stage takes withGrading for the rest.
std::string withGradeColour(const char* source);
// The source with `prelude` (definitions, say) after its version and precision lines.
std::string withPrelude(const char* source, std::string_view prelude);
// The source at full precision when `full`, rather than the medium a phone's GPU runs faster: a
// software GL does medium precision in 16-bit halves that the processor converts to and from
// full floats around every operation, which costs a program several times as much there.
std::string atPrecision(std::string source, bool full);

}  // namespace bt::shaders
