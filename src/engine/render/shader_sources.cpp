#include "engine/render/shader_sources.h"

#include <algorithm>
#include <iterator>

#include "engine/render/shader_files.h"  // generated from shaders/*.glsl

namespace bt::shaders {

namespace {

constexpr bool hasFile(std::string_view name) {
  return std::any_of(std::begin(kShaderFiles), std::end(kShaderFiles),
                     [&](const ShaderFile& f) { return f.name == name; });
}

std::string_view fileText(std::string_view name) {
  for (const ShaderFile& f : kShaderFiles)
    if (f.name == name) return f.text;
  return {};
}

// A recipe naming a file that is not there fails the build rather than a player's first frame.
static_assert(std::all_of(std::begin(kPrograms), std::end(kPrograms), [](const ProgramRecipe& r) {
  return hasFile(r.vertex) && hasFile(r.fragment);
}));
static_assert(hasFile("grade_colour") && hasFile("grading") && hasFile("no_grading"));

// Inserts `prelude` after the version line, which must come first, and the default precision
// that follows it.
std::string withPrelude(std::string_view source, std::string_view prelude) {
  std::string s(source);
  std::size_t at = s.find('\n');
  if (s.compare(at + 1, 9, "precision") == 0) at = s.find('\n', at + 1);
  s.insert(at + 1, prelude);
  return s;
}

// "GRAINED RELIEF" as one #define line a word.
std::string defineLines(std::string_view words) {
  std::string lines;
  while (!words.empty()) {
    const std::size_t end = std::min(words.find(' '), words.size());
    if (end > 0) lines.append("#define ").append(words.substr(0, end)).append("\n");
    words.remove_prefix(std::min(end + 1, words.size()));
  }
  return lines;
}

// Built into the programs rather than switched by a uniform: a software GL may run the grade's
// maths for every pixel either way.
std::string gradingOf(const ProgramRecipe& recipe, bool graded) {
  switch (recipe.grading) {
    case Grading::None:
      return {};
    case Grading::Either:
      if (!graded) return std::string(fileText("no_grading"));
      [[fallthrough]];
    case Grading::Always:
      return std::string(fileText("grade_colour")).append(fileText("grading"));
  }
  return {};
}

}  // namespace

StageSources sourcesOf(const ProgramRecipe& recipe, const Build& build) {
  const std::string defines = defineLines(recipe.variants[build.variant]);
  std::string vertexPrelude = defines;
  if (recipe.vertexGradeColour) vertexPrelude.append(fileText("grade_colour"));
  // The later default precision is the one that holds.
  std::string fragmentPrelude =
      recipe.mediumPrecision && build.fullPrecision ? "precision highp float;\n" : "";
  fragmentPrelude.append(defines).append(gradingOf(recipe, build.graded));
  return {withPrelude(fileText(recipe.vertex), vertexPrelude),
          withPrelude(fileText(recipe.fragment), fragmentPrelude)};
}

}  // namespace bt::shaders
