// An image's sprite is worked out from its name when the name is set: the shape the renderer
// draws, the picture of a Snapshot, or an unknown name drawn as a rounded panel.
#include "engine/ui/sprite.h"

#include <gtest/gtest.h>

#include "engine/core/snapshot.h"
#include "engine/ui/widgets.h"

namespace bt {
namespace {

struct Named {
  const char* label;
  const char* name;
  SpriteShape shape;
  bool known;
  const char* picture = "";
};

const Named kNames[] = {
    {"Empty", "", SpriteShape::Flat, true},
    {"Flat", "flat", SpriteShape::Flat, true},
    {"Rounded", "rounded", SpriteShape::Rounded, true},
    {"Circle", "circle", SpriteShape::Disc, true},
    {"Dot", "dot", SpriteShape::Disc, true},
    {"Coin", "coin", SpriteShape::Coin, true},
    {"Lock", "lock", SpriteShape::Lock, true},
    {"OpenLock", "lock-open", SpriteShape::LockOpen, true},
    {"SoundOff", "sound-off", SpriteShape::SoundOff, true},
    {"Picture", "picture:arena-2", SpriteShape::Picture, true, "arena-2"},
    {"PictureWithoutAName", "picture:", SpriteShape::Picture, true, ""},
    {"Misspelt", "coins", SpriteShape::Rounded, false},
    {"WrongCase", "Coin", SpriteShape::Rounded, false},
    {"PrefixWithoutColon", "picture", SpriteShape::Rounded, false},
};

class SpriteName : public ::testing::TestWithParam<Named> {};

TEST_P(SpriteName, IsWorkedOutOnceFromItsName) {
  const Named& n = GetParam();
  const Sprite sprite(n.name);
  EXPECT_EQ(sprite.shape(), n.shape);
  EXPECT_EQ(sprite.known(), n.known);
  EXPECT_EQ(sprite.picture(), n.picture);
  EXPECT_EQ(sprite.name(), n.name);
}

INSTANTIATE_TEST_SUITE_P(Names, SpriteName, ::testing::ValuesIn(kNames),
                         [](const auto& info) { return std::string(info.param.label); });

// A control that changes its icon (the sound switch) sets a new name, which is worked out again.
TEST(Sprite, AnImageThatIsGivenAnotherNameDrawsTheNewShape) {
  Image image({1, 1, 1, 1}, "sound-on");
  EXPECT_EQ(image.sprite.shape(), SpriteShape::SoundOn);
  image.sprite = std::string("sound-off");
  EXPECT_EQ(image.sprite.shape(), SpriteShape::SoundOff);
  image.sprite = Snapshot::pictureSprite("card");
  EXPECT_EQ(image.sprite.picture(), "card");
  image.sprite = {};
  EXPECT_EQ(image.sprite.shape(), SpriteShape::Flat);
  EXPECT_TRUE(image.sprite == "");
}

}  // namespace
}  // namespace bt
