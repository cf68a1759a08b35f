// Which language a run starts in: the saved one; on a first run the system's, saved as if chosen,
// where it is one of ours; --lang for this run only, leaving the saved choice alone; and a saved
// value that names no language is said on standard error and left as it was, the run in English.
#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/runtime.h"
#include "engine/core/engine_access.h"
#include "engine/platform/headless/headless_platform.h"
#include "engine/prefs/preferences.h"
#include "game/settings/pref_keys.h"
#include "game/words/words.h"

namespace bt {
namespace {

// A backend on a system that asks for these languages.
class LocalePlatform : public HeadlessPlatform {
 public:
  explicit LocalePlatform(std::vector<std::string> locales)
      : HeadlessPlatform(Vec2{540, 960}, 60), locales_(std::move(locales)) {}
  std::vector<std::string> preferredLanguages() const override { return locales_; }

 private:
  std::vector<std::string> locales_;
};

struct Start {
  const char* name;
  const char* saved;  // null: a first run
  std::vector<std::string> system;
  std::optional<Language> lang;  // --lang
  Language spoken;
  const char* savedAfter;  // null: still nothing saved
  const char* said = "";   // part of standard error
};

const Start kStarts[] = {
    {"FirstRunOnAnItalianSystem", nullptr, {"it_IT.UTF-8"}, {}, Language::Italian, "it"},
    {"FirstRunOnASystemThatAsksForJapaneseThenFrench",
     nullptr,
     {"ja_JP", "fr_CA"},
     {},
     Language::French,
     "fr"},
    {"FirstRunOnASystemOfNoneOfOurs", nullptr, {"C.UTF-8"}, {}, Language::English, nullptr},
    {"FirstRunWithNoSystemToAsk", nullptr, {}, {}, Language::English, nullptr},
    {"TheSavedChoiceOverTheSystems", "de", {"it_IT"}, {}, Language::German, "de"},
    {"LangForThisRunOnly", "de", {}, Language::Portuguese, Language::Portuguese, "de"},
    {"LangOnAFirstRun", nullptr, {"it_IT"}, Language::Spanish, Language::Spanish, "it"},
    {"ASavedLanguageOfNoneOfOurs",
     "tlh",
     {"it_IT"},
     {},
     Language::English,
     "tlh",
     "blocktoe: saved Language 'tlh' is none of en, it, es, fr, de, pt; English is used"},
};

class LanguageStart : public ::testing::TestWithParam<Start> {};

TEST_P(LanguageStart, TakesTheSavedTheSystemsOrTheCommandLinesLanguage) {
  const Start& s = GetParam();
  auto save = std::make_unique<Preferences>();
  if (s.saved) save->setText(keys::kLanguage, s.saved);
  Options options;
  options.probeUrl = "";
  options.lang = s.lang;
  std::ostringstream out, err;
  Runtime runtime(options, std::make_unique<LocalePlatform>(s.system), out, err, std::move(save));
  EXPECT_EQ(runtime.state().language, s.spoken);
  EXPECT_EQ(runtime.access().wording().say("PLAY"), sayIn(s.spoken, "PLAY"));
  Preferences& prefs = runtime.access().prefs();
  EXPECT_EQ(prefs.has(keys::kLanguage), s.savedAfter != nullptr);
  if (s.savedAfter) {
    EXPECT_EQ(prefs.getText(keys::kLanguage, ""), s.savedAfter);
  }
  EXPECT_NE(err.str().find(s.said), std::string::npos) << err.str();
  if (!*s.said) {
    EXPECT_EQ(err.str(), "");
  }
}

INSTANTIATE_TEST_SUITE_P(Runs, LanguageStart, ::testing::ValuesIn(kStarts),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace bt
