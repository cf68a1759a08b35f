#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace bt {

// The shapes the UI draws by itself, and a Snapshot's picture.
enum class SpriteShape : std::uint8_t {
  Flat,
  Rounded,
  Disc,
  Coin,
  Star,
  Lock,
  Back,
  SoundOn,
  SoundOff,
  Peak,
  Glow,
  Fade,
  LockOpen,
  Ring,
  RingFront,
  Framed,
  Picture,
};

// What an Image shows, found from its name once, when the name is set, so the renderer goes by
// the shape instead of comparing names every frame. Names: "" or "flat", "rounded", "circle" or
// "dot", "coin", "star", "lock", "lock-open", "back", "sound-on", "sound-off", "peak", "glow",
// "fade", "ring", "ring-front", "framed", or a Snapshot's picture ("picture:NAME"). Any other name
// is drawn as a rounded panel and is not known().
class Sprite {
 public:
  Sprite() = default;
  // Implicit: an image names its sprite as it would a string.
  Sprite(std::string_view name);
  Sprite(const char* name) : Sprite(std::string_view(name)) {}
  Sprite(const std::string& name) : Sprite(std::string_view(name)) {}

  SpriteShape shape() const { return shape_; }
  bool known() const { return known_; }
  const std::string& name() const { return name_; }
  // The Snapshot's picture it shows; empty for a shape.
  std::string_view picture() const;

  friend bool operator==(const Sprite& a, std::string_view name) { return a.name_ == name; }

 private:
  std::string name_;
  SpriteShape shape_ = SpriteShape::Flat;
  bool known_ = true;
};

}  // namespace bt
