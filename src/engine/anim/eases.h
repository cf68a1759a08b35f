#pragma once

namespace bt {

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InExpo,
  OutExpo,
  InOutExpo,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
};

// Maps progress 0 … 1 to eased progress; 0 and 1 map to themselves. Back and elastic overshoot
// in between.
float applyEase(Ease ease, float t);

}  // namespace bt
