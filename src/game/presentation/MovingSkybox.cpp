#include "game/presentation/MovingSkybox.h"

#include "engine/core/drawing.h"
#include "engine/core/engine_access.h"
#include "engine/core/object.h"

namespace bt {

void MovingSkybox::update() {
  // A turning sky reads as the whole view drifting round: with reduced motion it holds still.
  const float turn = engine().motion().reduced
                         ? 0.0f
                         : static_cast<float>(engine().time().now()) * speedMultiplier;
  if (auto* sky = object().get<Sky>()) sky->setFloat("_Rotation", turn);
}

}  // namespace bt
