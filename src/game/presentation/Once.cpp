/*
 * Starts the object's sound and books the object's removal in one call, whether or not a sound
 * source was found.
 */
#include "game/presentation/Once.h"

#include "engine/core/audio_source.h"
#include "engine/core/engine_access.h"
#include "engine/core/object.h"

namespace bt {

void Once::start() {
  if (!Boom) Boom = object().get<AudioSource>();
  if (Boom) Boom->play();
  engine().destroy(object(), kLifeSeconds);
}

}  // namespace bt
