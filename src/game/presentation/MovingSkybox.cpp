#include "game/presentation/MovingSkybox.h"

#include "engine/core/drawing.h"
#include "engine/core/engine_access.h"
#include "engine/core/object.h"

namespace bt {

void MovingSkybox::update() {
  if (auto* sky = object().get<Sky>())
    sky->setFloat("_Rotation", static_cast<float>(engine().time().now()) * speedMultiplier);
}

}  // namespace bt
