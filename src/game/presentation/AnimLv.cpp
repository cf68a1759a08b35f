#include "game/presentation/AnimLv.h"

#include <string_view>

namespace bt {

namespace {

struct IntroRow {
  Vec3 coordinateFog;  // world place of the dust and the impact sounds
  float shakeAfter;    // seconds
};

// Arena 2's dust sits near its own board's bottom row, like the other arenas' do.
constexpr std::array<IntroRow, 5> kIntroRows{{
    {{528, 122, 183}, 1.0f},
    {{17, 3, -135}, 0.7f},
    {{-4, 3, -2}, 0.7f},
    {{-4, 3, -2}, 0.7f},
    {{-4, 3.7f, -1.2f}, 0.8f},
}};

struct CellDrop {
  std::string_view cell;
  float restY;
  float begins;
};

constexpr std::array<CellDrop, 9> kCellDrops{{
    {"a31", -27.8f, 0.6f},
    {"a32", -27.8f, 0.7f},
    {"a33", -27.8f, 0.8f},
    {"a21", -17.8f, 0.9f},
    {"a22", -17.8f, 1.0f},
    {"a23", -17.8f, 1.1f},
    {"a11", -7.8f, 1.2f},
    {"a12", -7.8f, 1.3f},
    {"a13", -7.8f, 1.4f},
}};

constexpr float kOutOfSight = 1000;
constexpr float kLabelHidden = -1000;
constexpr float kFenceRestY = 847.3849f;
constexpr float kFirstImpact = 0.4f;
constexpr float kDropSeconds = 0.5f;
constexpr float kLabelReturnSeconds = 2;
constexpr float kLabelRiseAfter = 4;
constexpr float kLabelRise = 100;
constexpr float kLabelRiseSeconds = 1;

}  // namespace

std::span<const Operation> AnimLv::operations() const {
  static constexpr Operation kOps[] = {
      op<&AnimLv::MakeFog>("MakeFog"),
      op<&AnimLv::MoveBlock>("MoveBlock"),
      op<&AnimLv::ImpactSFX>("ImpactSFX"),
      op<&AnimLv::CameraShake>("CameraShake"),
  };
  return kOps;
}

void AnimLv::start() {
  Engine& e = engine();
  currentQuality = e.quality().level;
  if (currentQuality == 0) return;
  e.log().line("Animazione Abilitata");
  coordinateFog = kIntroRows[static_cast<std::size_t>(arena_ - 1)].coordinateFog;
  MakeFog();
  firstMoveText = e.find("textTurn", true);
  palings = e.find("Palings", true);
  for (std::size_t k = 0; k < blocks.size(); ++k) blocks[k] = e.find(kCellDrops[k].cell, true);
  MoveBlock();
}

void AnimLv::MakeFog() {
  if (FogImpactMobile)
    engine().spawn(FogImpactMobile, coordinateFog, object().transform().localEuler());
}

void AnimLv::MoveBlock() {
  Tweens& tweens = engine().tweens();
  if (firstMoveText) {
    Transform& label = firstMoveText->transform();
    const float t = label.localPosition().y;
    label.setLocalAxis(1, kLabelHidden);
    tweens.moveLocal(*firstMoveText, Axis::Y, t, kLabelReturnSeconds)
        .after(kFirstImpact)
        .ease(type);
    tweens.moveLocal(*firstMoveText, Axis::Y, t + kLabelRise, kLabelRiseSeconds)
        .after(kLabelRiseAfter)
        .ease(type);
  }
  if (palings) {
    palings->transform().setLocalAxis(1, kOutOfSight);
    tweens.moveLocal(*palings, Axis::Y, kFenceRestY, kDropSeconds).after(kFirstImpact).ease(type);
  }
  for (Object* block : blocks)
    if (block) block->transform().setLocalAxis(1, kOutOfSight);
  invoke("ImpactSFX", kFirstImpact);
  for (std::size_t k = 0; k < blocks.size(); ++k) {
    const CellDrop& drop = kCellDrops[k];
    if (blocks[k])
      tweens.moveLocal(*blocks[k], Axis::Y, drop.restY, kDropSeconds).after(drop.begins).ease(type);
    invoke("ImpactSFX", drop.begins);
  }
  invoke("CameraShake", kIntroRows[static_cast<std::size_t>(arena_ - 1)].shakeAfter);
}

void AnimLv::ImpactSFX() {
  if (ImpactAudio) engine().spawn(ImpactAudio, coordinateFog, object().transform().localEuler());
}

void AnimLv::CameraShake() { engine().cameraShake().shakeOnce(4, 4, 0.2f, 3); }

}  // namespace bt
