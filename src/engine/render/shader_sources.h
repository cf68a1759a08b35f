#pragma once

// The renderer's GLSL ES 3.00 programs: the shader files under shaders/, built into the game, and
// what each program is built with. The desktop's GL ES and the browser's WebGL 2 are handed the
// same sources.
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <span>
#include <string>
#include <string_view>

namespace bt::shaders {

// How a program takes the picture's grade (see PictureGrade).
enum class Grading : std::uint8_t {
  None,    // colours as they are, no grade uniforms
  Always,  // graded
  Either,  // graded or not as the build asks: ungraded, colours as they are and no grade uniforms
};

// One program: its two shader files (by name, without ".glsl"), how it is graded, and the defines
// of each of its builds, space-separated: the passes pick a build by its place in that list.
struct ProgramRecipe {
  std::string_view vertex, fragment;
  Grading grading = Grading::None;
  // The vertex stage grades colours itself (`gradedColour`), once a corner rather than a pixel.
  bool vertexGradeColour = false;
  // The fragment stage runs at medium precision, which a phone's GPU runs faster, and at full
  // precision on a software GL: that does medium in 16-bit halves it converts to and from full
  // floats around every operation, which costs a program several times as much there.
  bool mediumPrecision = false;
  std::span<const std::string_view> variants;
};

enum class Program : std::uint8_t { Lit, Depth, Sky, Particle, Ui, Finish, Bright, Glow, GlowAdd };

// Built once for each look (LitLook's order): plain, grained, grained with relief.
inline constexpr std::string_view kLitVariants[] = {"", "GRAINED", "GRAINED RELIEF"};
// For each kind of sky (SkyKind's order: the plain gradient, the stars, the dusk), without clouds
// and with them: a software GL runs every branch of a shader for every pixel, so one program for
// all would pay for the stars and the moon behind every day's clouds.
inline constexpr std::string_view kSkyVariants[] = {"",     "CLOUDS",     "STARS", "STARS CLOUDS",
                                                    "DUSK", "DUSK CLOUDS"};
// A glow and a chunk, so that neither look pays for the other's maths on every pixel.
inline constexpr std::string_view kParticleVariants[] = {"GLOW", "CHUNK"};
// For the UI's groups of modes (UiPass::Group's order), for the same reason: flat colours are
// the plain build.
inline constexpr std::string_view kUiVariants[] = {"", "SHAPES", "TEXT", "ICONS", "PICTURE"};
// Onto the screen as it is, smoothed near and smoothed far (EdgeSmoothing's order), each without
// the glow and with it.
inline constexpr std::string_view kFinishVariants[] = {
    "", "GLOW", "SMOOTH", "SMOOTH GLOW", "SMOOTH FAR", "SMOOTH FAR GLOW"};
inline constexpr std::string_view kOneBuild[] = {""};

// In the order of Program.
inline constexpr ProgramRecipe kPrograms[] = {
    {.vertex = "lit_vertex",
     .fragment = "lit_fragment",
     .grading = Grading::Either,
     .variants = kLitVariants},
    {.vertex = "depth_vertex", .fragment = "depth_fragment", .variants = kOneBuild},
    {.vertex = "sky_vertex",
     .fragment = "sky_fragment",
     .grading = Grading::Either,
     .variants = kSkyVariants},
    {.vertex = "particle_vertex",
     .fragment = "particle_fragment",
     .grading = Grading::Always,
     .vertexGradeColour = true,
     .mediumPrecision = true,
     .variants = kParticleVariants},
    {.vertex = "ui_vertex", .fragment = "ui_fragment", .variants = kUiVariants},
    {.vertex = "screen_vertex",
     .fragment = "finish_fragment",
     .mediumPrecision = true,
     .variants = kFinishVariants},
    {.vertex = "screen_vertex",
     .fragment = "bright_fragment",
     .grading = Grading::Always,
     .mediumPrecision = true,
     .variants = kOneBuild},
    {.vertex = "screen_vertex",
     .fragment = "glow_fragment",
     .grading = Grading::Always,
     .mediumPrecision = true,
     .variants = kOneBuild},
    {.vertex = "screen_vertex",
     .fragment = "glow_add_fragment",
     .mediumPrecision = true,
     .variants = kOneBuild},
};
static_assert(std::size(kPrograms) == static_cast<std::size_t>(Program::GlowAdd) + 1);

constexpr const ProgramRecipe& recipeOf(Program program) {
  return kPrograms[static_cast<std::size_t>(program)];
}

// Which build of a program: its variant, and for the recipes that have the choice, whether it is
// graded and whether it runs at full precision.
struct Build {
  std::size_t variant = 0;
  bool graded = false;
  bool fullPrecision = false;
};

struct StageSources {
  std::string vertex, fragment;
};

// The sources the GL is handed for that build of a program.
StageSources sourcesOf(const ProgramRecipe& recipe, const Build& build);
inline StageSources sourcesOf(Program program, const Build& build = {}) {
  return sourcesOf(recipeOf(program), build);
}

}  // namespace bt::shaders
