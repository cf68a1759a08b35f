// Random and damaged preference files from a fixed seed, under the sanitizers: the reader never
// crashes, never half believes a file, and whatever it accepts it writes back the same; the store
// loads each from disk with at most one line and saves over it cleanly.
#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "engine/prefs/preferences.h"
#include "engine/services/prefs_codec.h"
#include "support/files.h"
#include "support/mutations.h"
#include "support/temp_folder.h"

namespace bt {
namespace {

namespace fs = std::filesystem;

const std::vector<std::string_view> kPieces = {
    "{",          "}",           "[",          "]",         ",",        ":",       "\"",
    "\\",         "\\u0000",     "\\ud800",    "null",      "true",     "-",       "1e999",
    "-0.0",       "2147483648",  "\"int\"",    "\"float\"", "\"text\"", "\"nan\"", "\"-inf\"",
    "\"values\"", "\"version\"", "\"format\"", "\xff",      "\xc3",     "1.5",     "0x10",
};

PrefValues someValues(test::Mutator& m) {
  PrefValues values;
  const std::size_t n = m.below(6);
  for (std::size_t k = 0; k < n; ++k) {
    const std::string key = m.randomBytes(8);
    switch (m.below(3)) {
      case 0:
        values.insert_or_assign(key, static_cast<std::int32_t>(m.below(1u << 31)) - (1 << 30));
        break;
      case 1:
        values.insert_or_assign(key, static_cast<float>(m.below(100000)) / 7.f);
        break;
      default:
        values.insert_or_assign(key, m.randomBytes(12));
        break;
    }
  }
  return values;
}

// Encoding what was decoded and decoding it again gives the same values: nothing was half read.
void expectStable(const PrefValues& decoded, const std::string& input) {
  std::string why;
  const auto again = decodePrefsFile(encodePrefsFile(decoded), why);
  ASSERT_TRUE(again) << why << "\n  from: " << input;
  EXPECT_EQ(encodePrefsFile(*again), encodePrefsFile(decoded)) << input;
}

TEST(PrefsFuzz, TheReaderRefusesOrReadsBackEveryRandomAndDamagedFile) {
  test::Mutator m(20251224);
  constexpr int kInputs = 4000;
  int accepted = 0;
  for (int k = 0; k < kInputs; ++k) {
    const std::string input =
        k % 4 == 0 ? m.randomBytes(200) : m.mutate(encodePrefsFile(someValues(m)), kPieces);
    std::string why;
    const auto decoded = decodePrefsFile(input, why);
    if (decoded) {
      ++accepted;
      expectStable(*decoded, input);
    } else {
      EXPECT_FALSE(why.empty()) << input;
    }
  }
  // Some mutations leave a file whole (a flipped bit inside a text); most break it.
  EXPECT_GT(accepted, 0);
  EXPECT_LT(accepted, kInputs);
}

TEST(PrefsFuzz, TheStoreLoadsEveryDamagedFileWithAtMostOneLineAndSavesOverIt) {
  test::Mutator m(1224);
  constexpr int kInputs = 500;
  const test::TempFolder folder("prefs-fuzz");
  for (int k = 0; k < kInputs; ++k) {
    const fs::path file = folder / ("prefs-" + std::to_string(k) + ".json");
    const std::string input = m.mutate(encodePrefsFile(someValues(m)), kPieces);
    test::writeWhole(file, input);
    std::ostringstream diag;
    Preferences prefs(file, diag);
    EXPECT_LE(test::linesOf(diag.str()).size(), 1u) << diag.str();
    prefs.setInt("fuzzed", k);
    ASSERT_TRUE(prefs.save()) << input;
    std::string why;
    const auto saved = decodePrefsFile(test::readWhole(file), why);
    ASSERT_TRUE(saved) << why;
    EXPECT_EQ(std::get<std::int32_t>(saved->at("fuzzed")), k);
  }
}

}  // namespace
}  // namespace bt
