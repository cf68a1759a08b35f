/*
 * Resolves a sprite's name to a shape once, in the constructor. The picture prefix is tried first,
 * then the table of fixed names; a name found in neither keeps the rounded fallback and is marked
 * unknown.
 */
#include "engine/ui/sprite.h"

#include "engine/core/snapshot.h"

namespace bt {

namespace {

struct NamedShape {
  std::string_view name;
  SpriteShape shape;
};
// Names match exactly, capitals included. Picture has no row because its names vary after the
// prefix.
constexpr NamedShape kNamedShapes[] = {{"", SpriteShape::Flat},
                                       {"flat", SpriteShape::Flat},
                                       {"rounded", SpriteShape::Rounded},
                                       {"circle", SpriteShape::Disc},
                                       {"dot", SpriteShape::Disc},
                                       {"coin", SpriteShape::Coin},
                                       {"star", SpriteShape::Star},
                                       {"lock", SpriteShape::Lock},
                                       {"back", SpriteShape::Back},
                                       {"sound-on", SpriteShape::SoundOn},
                                       {"sound-off", SpriteShape::SoundOff},
                                       {"peak", SpriteShape::Peak},
                                       {"glow", SpriteShape::Glow},
                                       {"fade", SpriteShape::Fade},
                                       {"lock-open", SpriteShape::LockOpen},
                                       {"ring", SpriteShape::Ring},
                                       {"ring-front", SpriteShape::RingFront},
                                       {"framed", SpriteShape::Framed}};

}  // namespace

// The fallback is set up front, so a search without a match needs no further step. The name is
// copied, so the caller's text may go away afterwards.
Sprite::Sprite(std::string_view name) : name_(name), shape_(SpriteShape::Rounded), known_(false) {
  if (name.starts_with(Snapshot::kSpritePrefix)) {
    shape_ = SpriteShape::Picture;
    known_ = true;
    return;
  }
  for (const NamedShape& s : kNamedShapes)
    if (s.name == name) {
      shape_ = s.shape;
      known_ = true;
      return;
    }
}

// The view points into name_, so it must not outlive this sprite or a change to it. Cutting off
// the prefix cannot overrun, as Picture is set only for names that start with it.
std::string_view Sprite::picture() const {
  if (shape_ != SpriteShape::Picture) return {};
  return std::string_view(name_).substr(Snapshot::kSpritePrefix.size());
}

}  // namespace bt
