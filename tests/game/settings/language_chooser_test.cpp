// The settings' language control: its panel offers every language, the one in use chosen and
// focused; a press draws every label in the new language at once, saves it and closes the panel,
// adding nothing to the game's log; closing changes nothing; and a keyboard player reaches all
// of it through the focus ring.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/focus_ring.h"
#include "game/settings/LanguageChooser.h"
#include "game/settings/pref_keys.h"
#include "game/words/words.h"
#include "support/game_fixture.h"
#include "support/game_run.h"

namespace bt::test {
namespace {

class LanguageChooserTest : public ::testing::TestWithParam<LanguageInfo> {};

TEST_P(LanguageChooserTest, APressSpeaksSavesAndClosesWithoutALogLine) {
  const LanguageInfo& picked = GetParam();
  Game game;
  game.open("SettingsMenu");
  game.seconds(2);
  const std::vector<std::string> before = game.log();
  EXPECT_FALSE(game.active("LanguagePanel"));
  EXPECT_EQ(game.text("LanguageButton/Label"), "ENGLISH");
  game.click("LanguageButton");
  game.frames(1);
  ASSERT_TRUE(game.active("LanguagePanel"));
  for (const LanguageInfo& l : kLanguages) {
    const Button& b = game.component<Button>(l.button);
    const bool inUse = l.language == Language::English;
    EXPECT_EQ(b.mainControl, inUse) << l.button;
    EXPECT_EQ(b.colors.normal.a, inUse ? 1.f : 0.5f) << l.button << " shows as chosen";
  }
  game.click(picked.button);
  game.frames(1);
  EXPECT_FALSE(game.active("LanguagePanel"));
  EXPECT_EQ(game.state.language, picked.language);
  EXPECT_EQ(game.prefs().getText(keys::kLanguage, ""), picked.code);
  EXPECT_EQ(game.engine.wording().say("RESET GAME"), sayIn(picked.language, "RESET GAME"));
  EXPECT_EQ(game.text("LanguageButton/Label"), picked.name);
  EXPECT_EQ(game.log(), before);
  game.click("LanguageButton");
  game.frames(1);
  EXPECT_TRUE(game.component<Button>(picked.button).mainControl);
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguageChooserTest, ::testing::ValuesIn(kLanguages),
                         [](const auto& info) { return std::string(info.param.code); });

TEST(LanguageChooserPanel, CloseAndBackLeaveTheLanguageAsItWas) {
  GameRun run({"--lang", "it"});
  run.play("load SettingsMenu\nwait 2\n");
  for (const char* close : {"click CloseLanguageButton\n", "key Escape\n"}) {
    SCOPED_TRACE(close);
    run.play("click LanguageButton\nframes 1\n");
    ASSERT_TRUE(run.find("LanguagePanel").activeSelf());
    run.play(std::string(close) + "frames 1\n");
    EXPECT_FALSE(run.find("LanguagePanel").activeSelf());
    EXPECT_EQ(run.state().language, Language::Italian);
    EXPECT_FALSE(run.engine().prefs().has(keys::kLanguage)) << "--lang is for this run only";
    EXPECT_EQ(run.sceneName(), "SettingsMenu");
  }
}

// From the screen's first focus to the language control by Tab, into the panel onto the
// language in use, one to the right and pressed: every step a keyboard player takes.
TEST(LanguageChooserPanel, AKeyboardPlayerOpensThePanelAndPicksALanguage) {
  GameRun run;
  run.play("load SettingsMenu\nwait 2\nkey Tab\n");  // the first key shows where the focus is
  const FocusRing& ring = run.engine().focus();
  Object& control = run.find("LanguageButton");
  for (int step = 0; step < 10 && ring.focused() != &control; ++step) run.play("key Tab\n");
  ASSERT_EQ(ring.focused(), &control) << (ring.focused() ? ring.focused()->name() : "nothing");
  run.play("key Enter\nframes 1\n");
  ASSERT_TRUE(run.find("LanguagePanel").activeSelf());
  EXPECT_EQ(ring.focused(), &run.find("EnglishButton"));
  run.play("key Right\nkey Enter\nframes 1\n");
  EXPECT_EQ(run.state().language, Language::Italian);
  EXPECT_FALSE(run.find("LanguagePanel").activeSelf());
  EXPECT_EQ(ring.focused(), &control) << "the focus goes back to the control that opened it";
}

}  // namespace
}  // namespace bt::test
