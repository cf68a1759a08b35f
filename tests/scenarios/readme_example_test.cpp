// The play-script example of README.md, read from the file at test time and run as it stands
// there, so that the first thing a newcomer tries keeps working.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "support/program_run.h"

namespace bt {
namespace {

// A shell command with its script in a here-document, as the README shows it.
struct ShellExample {
  std::vector<std::string> words;  // the command line with the shell's quotes taken off
  std::string script;
};

// Splits a command line the way the shell does for plain words and quoted ones: `""` is a word of
// its own, an empty one.
std::vector<std::string> shellWords(const std::string& line) {
  std::vector<std::string> words;
  std::string word;
  bool inWord = false;
  char quote = 0;
  for (const char c : line) {
    if (quote) {
      if (c == quote)
        quote = 0;
      else
        word += c;
    } else if (c == '"' || c == '\'') {
      quote = c;
      inWord = true;
    } else if (c == ' ' || c == '\t') {
      if (inWord) words.push_back(word);
      word.clear();
      inWord = false;
    } else {
      word += c;
      inWord = true;
    }
  }
  if (inWord) words.push_back(word);
  return words;
}

// The first line in a fenced block that ends in a here-document (`<<'S'`), with the lines up to
// its delimiter as the script.
std::optional<ShellExample> hereDocumentExample(std::istream& markdown) {
  bool inBlock = false;
  for (std::string line; std::getline(markdown, line);) {
    if (line.starts_with("```")) {
      inBlock = !inBlock;
      continue;
    }
    if (!inBlock || line.find("<<") == std::string::npos) continue;
    ShellExample example{shellWords(line), {}};
    const std::string redirect = example.words.back();
    if (!redirect.starts_with("<<")) continue;
    example.words.pop_back();
    const std::string delimiter = redirect.substr(2);
    for (std::string body; std::getline(markdown, body) && body != delimiter;)
      example.script += body + "\n";
    return example;
  }
  return std::nullopt;
}

TEST(ReadmeExample, ThePlayScriptRunsAsTheReadmeShowsIt) {
  std::ifstream readme(BLOCKTOE_README);
  ASSERT_TRUE(readme) << "cannot read " << BLOCKTOE_README;
  const std::optional<ShellExample> example = hereDocumentExample(readme);
  ASSERT_TRUE(example) << "README.md shows no play script in a here-document";
  ASSERT_FALSE(example->words.empty());
  EXPECT_TRUE(example->words.front().ends_with("/blocktoe")) << example->words.front();

  // The one change: the preferences go to a file of the test's own rather than a shared one.
  test::Program program;
  std::vector<std::string> args(example->words.begin() + 1, example->words.end());
  for (std::size_t k = 0; k + 1 < args.size(); ++k)
    if (args[k] == "--prefs") args[k + 1] = program.prefsFile();

  const test::RunResult r = program.run(args, example->script);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
}

}  // namespace
}  // namespace bt
