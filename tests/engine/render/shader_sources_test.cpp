#include "engine/render/shader_sources.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "support/files.h"
#include "support/temp_folder.h"

namespace bt {
namespace shaders {
// A failure names the program, not the bytes of its recipe.
void PrintTo(const ProgramRecipe& recipe, std::ostream* out) { *out << recipe.fragment; }
}  // namespace shaders

namespace {

using shaders::Build;
using shaders::Grading;
using shaders::ProgramRecipe;

// Every build the passes can ask of a program: each variant, graded and not where the recipe
// lets the pass choose, at full precision too where the fragment stage has the choice.
std::vector<Build> buildsOf(const ProgramRecipe& recipe) {
  std::vector<Build> builds;
  for (std::size_t v = 0; v < recipe.variants.size(); ++v)
    for (bool graded : {false, true}) {
      if (graded != (recipe.grading != Grading::None) && recipe.grading != Grading::Either)
        continue;
      for (bool full : {false, true})
        if (!full || recipe.mediumPrecision) builds.push_back({v, graded, full});
    }
  return builds;
}

std::string describe(const ProgramRecipe& recipe, const Build& b) {
  return std::string(recipe.fragment) + " \"" + std::string(recipe.variants[b.variant]) + "\"" +
         (b.graded ? " graded" : "") + (b.fullPrecision ? " at full precision" : "");
}

struct Validation {
  int status;
  std::string messages;
};

// The reference compiler compiles both stages as GLSL ES (their version line says 3.00) and
// links them, which also matches what one stage hands the other.
Validation validate(const shaders::StageSources& sources, const test::TempFolder& folder) {
  const auto vertex = folder / "program.vert", fragment = folder / "program.frag";
  test::writeWhole(vertex, sources.vertex);
  test::writeWhole(fragment, sources.fragment);
  const std::string command = std::string(BLOCKTOE_GLSLANG_VALIDATOR) + " -l " + vertex.string() +
                              " " + fragment.string() + " 2>&1";
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return {-1, "cannot run " + command};
  std::string out;
  char chunk[4096];
  while (const std::size_t n = std::fread(chunk, 1, sizeof chunk, pipe)) out.append(chunk, n);
  return {::pclose(pipe), out};
}

std::size_t occurrences(const std::string& text, const std::string& word) {
  std::size_t n = 0;
  for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) ++n;
  return n;
}

class EveryProgram : public testing::TestWithParam<ProgramRecipe> {};

// What the desktop's GL ES and the browser's WebGL 2 are handed, checked before either sees it:
// otherwise a mistake in a build shows only on a machine whose GL compiles that build.
TEST_P(EveryProgram, CompilesAndLinksInEveryBuild) {
  const test::TempFolder folder("shaders");
  const ProgramRecipe& recipe = GetParam();
  for (const Build& build : buildsOf(recipe)) {
    SCOPED_TRACE(describe(recipe, build));
    const shaders::StageSources sources = shaders::sourcesOf(recipe, build);
    const Validation v = validate(sources, folder);
    EXPECT_EQ(v.status, 0) << v.messages;
  }
}

// A misspelt define in a recipe compiles, and silently draws another look.
TEST_P(EveryProgram, UsesEveryDefineItsVariantsName) {
  const ProgramRecipe& recipe = GetParam();
  for (std::size_t v = 0; v < recipe.variants.size(); ++v) {
    const shaders::StageSources s = shaders::sourcesOf(recipe, {.variant = v});
    const std::string both = s.vertex + s.fragment;
    std::string_view words = recipe.variants[v];
    while (!words.empty()) {
      const std::string word(words.substr(0, words.find(' ')));
      words.remove_prefix(std::min(word.size() + 1, words.size()));
      EXPECT_GT(occurrences(both, word), occurrences(both, "#define " + word + "\n"))
          << word << " in " << recipe.fragment;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Shaders, EveryProgram, testing::ValuesIn(shaders::kPrograms),
                         [](const testing::TestParamInfo<ProgramRecipe>& info) {
                           return std::string(info.param.fragment);
                         });

}  // namespace
}  // namespace bt
