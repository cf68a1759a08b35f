#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/presenter.h"
#include "engine/core/snapshot.h"
#include "engine/ui/widgets.h"
#include "game/arenas/arena_count.h"
#include "game/presentation/ArenaPictures.h"
#include "support/game_fixture.h"

namespace bt {
namespace {

// Draws nothing, but takes every picture asked for, as the renderer does, and keeps its name;
// a refused one is taken and not kept, as when the renderer cannot draw it.
class PictureTaker : public Presenter {
 public:
  void present(Engine& engine) override {
    int asked = 0;
    engine.forEachObject([&](Object& o) {
      auto* shot = o.get<Snapshot>();
      // A snapshot already taken may still be in the scene, so it counts neither as asked for nor
      // as taken again.
      if (!shot || shot->taken) return;
      ++asked;
      shot->taken = true;
      ++taken;
      if (!refused.contains(shot->picture)) held.insert(shot->picture);
    });
    // The peak over all frames, so a single frame with two untaken snapshots would show up in the
    // final check.
    mostAtOnce = std::max(mostAtOnce, asked);
  }
  bool holdsPicture(std::string_view name) const override {
    return held.contains(std::string(name));
  }
  std::set<std::string> held, refused;
  int taken = 0;
  int mostAtOnce = 0;
};

// Every arena's picture name, but those given.
std::set<std::string> pictures(std::set<int> but = {}) {
  std::set<std::string> names;
  for (int n = 1; n <= static_cast<int>(kArenaCount); ++n)
    if (!but.contains(n)) names.insert(arenaPictureName(n));
  return names;
}
constexpr int kCount = static_cast<int>(kArenaCount);

int arenaCopies(test::Game& game) {
  int copies = 0;
  // The comparison adds 1 for an object that carries a Snapshot and 0 for any other.
  game.engine.forEachObject([&](Object& o) { copies += o.get<Snapshot>() != nullptr; });
  return copies;
}

TEST(ArenaPictures, ARunThatDrawsNothingBuildsNoPictures) {
  test::Game game;
  game.open("LevelSelect");
  game.frames(10);
  EXPECT_EQ(arenaCopies(game), 0);
  const Object& picture = game.object("Card2/Face/Picture");
  // The card names its picture's sprite even though no picture was ever taken.
  EXPECT_EQ(picture.get<Image>()->sprite.name(), Snapshot::pictureSprite(arenaPictureName(2)));
}

TEST(ArenaPictures, EachArenaIsPicturedOnceARunOneAtATime) {
  test::Game game;
  PictureTaker taker;
  game.runner().setPresenter(&taker);
  game.open("LevelSelect");
  game.frames(8);
  EXPECT_EQ(taker.held, pictures());
  EXPECT_EQ(taker.mostAtOnce, 1);
  EXPECT_EQ(arenaCopies(game), 0) << "each copy goes once its picture is taken";

  // Forgetting one picture and reopening the chooser must cost one more take, hence kCount + 1 in
  // all.
  taker.held.erase("arena-4");
  game.open("Menu");
  game.open("LevelSelect");
  game.frames(3);
  EXPECT_EQ(taker.held, pictures());
  EXPECT_EQ(taker.taken, kCount + 1) << "only the picture no longer held is taken again";
  EXPECT_EQ(arenaCopies(game), 0);
  // The taker is declared after the game and so destroyed before it; the runner has to let go of
  // the pointer first.
  game.runner().setPresenter(nullptr);
}

TEST(ArenaPictures, PicturesLostWithTheContextAreTakenAgainOnTheOpenChooser) {
  test::Game game;
  PictureTaker taker;
  taker.refused = {"arena-3"};
  game.runner().setPresenter(&taker);
  game.open("LevelSelect");
  game.frames(8);
  ASSERT_EQ(taker.taken, kCount);
  taker.held.clear();  // the GL context went, and every picture in it
  game.frames(8);
  EXPECT_EQ(taker.held, pictures({3}));
  // The first round takes kCount, the refused one included; the second takes kCount - 1, since
  // arena-3 is not tried again.
  EXPECT_EQ(taker.taken, 2 * kCount - 1)
      << "each lost picture once more, the one never drawn not again";
  EXPECT_EQ(arenaCopies(game), 0);
  game.runner().setPresenter(nullptr);
}

}  // namespace
}  // namespace bt
