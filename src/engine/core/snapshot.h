#pragma once
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace bt {

class Camera;

// Asks whatever draws the frames for a still picture of the objects below this one, seen through
// `camera` (one of them). Keep the object switched off: nothing under it then runs or shows in
// the frame, and it is drawn only into its picture, once. An Image shows the picture by naming
// it as its sprite (pictureSprite). A run that draws nothing takes no pictures.
class Snapshot final : public Component {
 public:
  static constexpr std::string_view kSpritePrefix = "picture:";
  static std::string pictureSprite(std::string_view picture) {
    return std::string(kSpritePrefix) + std::string(picture);
  }

  std::string picture;
  Vec2 size{400, 300};  // reference pixels of the Image it will fill
  Camera* camera = nullptr;
  bool taken = false;  // set once the picture is drawn
};

}  // namespace bt
