/*
 * Checks how the menu reacts to its connectivity probe, where the probe address comes from, and
 * how the loading screen reports or drops a scene load. Tests that need an answer point a Game
 * fixture at a local server or a refused port. They set game.state.probeUrl before the menu opens,
 * because opening it starts the probe, and then run frames until the answer has been handled. The
 * last test runs the program itself with a script and reads its output.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "app/probe_url.h"
#include "engine/services/web.h"
#include "engine/ui/widgets.h"
#include "game/settings/LevelLoader.h"
#include "support/case_names.h"
#include "support/game_fixture.h"
#include "support/local_server.h"
#include "support/program_run.h"

namespace bt {
namespace {

using test::Game;
using test::LocalServer;

// Runs frames until the background work is over, as the script command sync does.
void sync(Game& game) {
  // Real time bounds the wait: work that never finishes ends the loop after 10 s, and the caller's
  // expectations then judge the state instead of the test hanging.
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (game.engine.backgroundOperations() > 0 && std::chrono::steady_clock::now() < give_up) {
    game.frames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // Runs even when there was nothing to wait for, so the caller looks at a state at least one
  // frame past the last check.
  game.frames(1);
}

// One answer to the probe and the scene the player must end in. The scene also decides the log
// check: "NoConnections" requires the line "Not Connected", and another scene requires its
// absence.
struct ProbeCase {
  int status;  // -1: a refused port
  const char* scene;
};

class ConnectivityTest : public ::testing::TestWithParam<ProbeCase> {};

TEST_P(ConnectivityTest, AFailedProbeSendsThePlayerToTheNoConnectionScreen) {
  const ProbeCase& c = GetParam();
  // Stays empty for the refused port. Declared before the game, so it is destroyed after it and
  // the server outlives the requests made to it.
  std::optional<LocalServer> server;
  if (c.status > 0) server.emplace(c.status);
  Game game;
  game.state.probeUrl = server ? server->url() : LocalServer::refusedUrl();
  game.open("Menu");
  sync(game);
  EXPECT_EQ(game.engine.scene().name(), c.scene);
  EXPECT_EQ(game.logged("Not Connected"), std::string(c.scene) == "NoConnections");
}

INSTANTIATE_TEST_SUITE_P(Answers, ConnectivityTest,
                         ::testing::Values(ProbeCase{204, "Menu"}, ProbeCase{200, "Menu"},
                                           ProbeCase{500, "NoConnections"},
                                           ProbeCase{-1, "NoConnections"}),
                         [](const auto& info) {
                           // Test names allow no minus sign, so -1 gets a word of its own while
                           // 204 becomes "Status204".
                           return info.param.status > 0
                                      ? "Status" + std::to_string(info.param.status)
                                      : std::string("RefusedPort");
                         });

TEST(Connectivity, ReopeningTheMenuDoesNotStartASecondCheck) {
  LocalServer server(204);
  Game game;
  game.state.probeUrl = server.url();
  game.open("Menu");
  game.frames(1);
  game.open("Menu");
  game.frames(2);
  EXPECT_EQ(game.engine.findAllWithTag("checkinternet").size(), 1u);
  // The first request may already have been answered by now, so none or one running is fine; two
  // would mean that reopening started another.
  EXPECT_LE(game.engine.web().running(), 1u);
}

TEST(Connectivity, AfterTheNoConnectionScreenTheMenuChecksAgain) {
  Game game;
  game.state.probeUrl = LocalServer::refusedUrl();
  game.open("Menu");
  sync(game);
  ASSERT_EQ(game.engine.scene().name(), "NoConnections");
  LocalServer server(204);
  game.state.probeUrl = server.url();
  game.click("MenuButton");
  game.frames(1);
  // Proves that a new probe started. The scene name below would also be "Menu" if the click merely
  // went back without checking.
  EXPECT_EQ(game.engine.web().running(), 1u);
  sync(game);
  EXPECT_EQ(game.engine.scene().name(), "Menu");
}

TEST(Connectivity, AnEmptyAddressPlaysOffline) {
  Game game;
  game.open("Menu");
  game.frames(3);
  EXPECT_EQ(game.engine.backgroundOperations(), 0);
  EXPECT_EQ(game.engine.scene().name(), "Menu");
}

struct ProbeSetting {
  const char* name;
  std::optional<std::string> option;
  const char* environment;
  std::string expected;
};

class ProbeUrlTest : public ::testing::TestWithParam<ProbeSetting> {};

TEST_P(ProbeUrlTest, OptionBeatsEnvironmentBeatsDefaultAndEmptySwitchesOff) {
  Options o;
  o.probeUrl = GetParam().option;
  EXPECT_EQ(resolveProbeUrl(o, GetParam().environment), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Sources, ProbeUrlTest,
    ::testing::Values(ProbeSetting{"Default", std::nullopt, nullptr, kDefaultProbeUrl},
                      ProbeSetting{"Environment", std::nullopt, "http://env/", "http://env/"},
                      ProbeSetting{"EmptyEnvironmentIsOff", std::nullopt, "", ""},
                      ProbeSetting{"OptionBeatsEnvironment", "http://option/", "http://env/",
                                   "http://option/"},
                      ProbeSetting{"EmptyOptionIsOff", "", "http://env/", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// The bar shows progress divided by 0.9 and stops at 1: 0.45 gives 0.5 and "50 %", 0.3 gives a
// third and "33 %", and a progress of 1 still gives 1 and "100 %".
struct BarCase {
  float progress;
  float bar;
  const char* text;
};

class LoadingBarTest : public ::testing::TestWithParam<BarCase> {};

TEST_P(LoadingBarTest, TheBarIsFullAtNinetyPercentOfTheLoad) {
  const LoadingShown shown = loadingShown(GetParam().progress);
  EXPECT_FLOAT_EQ(shown.bar, GetParam().bar);
  EXPECT_EQ(shown.text, GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Values, LoadingBarTest,
                         ::testing::Values(BarCase{0, 0, "0 %"}, BarCase{0.45f, 0.5f, "50 %"},
                                           BarCase{0.3f, 1 / 3.0f, "33 %"},
                                           BarCase{0.9f, 1, "100 %"}, BarCase{1, 1, "100 %"}),
                         [](const auto& info) {
                           return "Load" + test::decimalName(info.param.progress, 2);
                         });

TEST(Loading, PlayOpensTheSelectedArenaThroughTheLoadingScreen) {
  Game game;
  game.state.settings.mappa = 6;
  game.open("LevelSelect");
  game.frames(1);
  game.click("PlayButton");
  EXPECT_TRUE(game.active("LoadingScreen"));
  EXPECT_EQ(game.engine.backgroundOperations(), 1);
  std::vector<float> shown;
  // The cap of 200 samples ends the loop if the arena never opens; the scene check below then
  // fails.
  while (game.engine.scene().name() == "LevelSelect" && shown.size() < 200) {
    game.frames(1);
    if (Object* bar = game.find("LoadingBar")) shown.push_back(bar->get<Slider>()->value());
  }
  EXPECT_EQ(game.engine.scene().name(), "Level_03");
  EXPECT_EQ(game.engine.backgroundOperations(), 0);
  // Must stop the test on failure, because back() below needs at least one sample.
  ASSERT_GT(shown.size(), 5u);
  EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
  EXPECT_GT(shown.back(), 0.9f);
}

TEST(Loading, ASceneChangeDuringTheLoadCancelsIt) {
  Game game;
  game.state.settings.mappa = 4;
  game.open("LevelSelect");
  game.frames(1);
  game.click("PlayButton");
  game.frames(3);
  game.open("NoConnections");
  // Leaves time for a load that was not cancelled to finish and replace the scene.
  game.seconds(1);
  EXPECT_EQ(game.engine.scene().name(), "NoConnections");
  EXPECT_EQ(game.engine.backgroundOperations(), 0);
}

TEST(Offline, TheDefaultProbeWithoutNetworkEndsOnTheNoConnectionScreen) {
  if (std::getenv("BLOCKTOE_PROBE_URL")) GTEST_SKIP() << "the environment names a probe";
  test::Program program;
  const test::RunResult r =
      program.run({"--headless", "--prefs", program.prefsFile(), "--script", "-"},
                  "frames 2\nsync\nframes 2\nprint scene\n");
  ASSERT_EQ(r.status, 0);
  // The result depends on the machine: with a network the probe succeeds and the menu stays, which
  // leaves nothing to check here.
  if (r.out.find("\"name\":\"Menu\"") != std::string::npos)
    GTEST_SKIP() << "this machine is online";
  EXPECT_NE(r.out.find("Not Connected"), std::string::npos);
  EXPECT_NE(r.out.find("\"name\":\"NoConnections\""), std::string::npos);
  EXPECT_NE(r.err.find("--probe-url \"\" to play offline"), std::string::npos) << r.err;
}

}  // namespace
}  // namespace bt
