// Which graphics level a run starts at: the saved one; on a first run the one the game gives the
// device the backend reports, saved as if chosen where it is not the default; --quality for this
// run only, leaving the saved choice alone.
#include <gtest/gtest.h>

#include <optional>
#include <sstream>

#include "app/runtime.h"
#include "engine/core/engine_access.h"
#include "engine/platform/headless/headless_platform.h"
#include "engine/prefs/preferences.h"
#include "game/settings/pref_keys.h"
#include "game/settings/quality_levels.h"

namespace bt {
namespace {

// A backend on a device of this class.
class DevicePlatform : public HeadlessPlatform {
 public:
  explicit DevicePlatform(DeviceClass device)
      : HeadlessPlatform(Vec2{540, 960}, 60), device_(device) {}
  DeviceClass deviceClass() const override { return device_; }

 private:
  DeviceClass device_;
};

constexpr int kLow = levelNamed("Low");
constexpr int kUltra = levelNamed("Ultra");

struct Start {
  const char* name;
  DeviceClass device;
  std::optional<int> saved;    // empty: a first run
  std::optional<int> quality;  // --quality
  int level;                   // the run's
  std::optional<int> savedAfter;
};

const Start kStarts[] = {
    {"FirstRunOnAComputer", DeviceClass::Computer, {}, {}, kDefaultQualityLevel, {}},
    {"FirstRunOnWhatMayBeAPhone", DeviceClass::MaybePhone, {}, {}, kLow, kLow},
    {"TheSavedChoiceOverThePhonesLevel", DeviceClass::MaybePhone, kUltra, {}, kUltra, kUltra},
    {"QualityForThisRunOnly", DeviceClass::Computer, kLow, kUltra, kUltra, kLow},
    {"QualityOnAPhonesFirstRun", DeviceClass::MaybePhone, {}, kUltra, kUltra, kLow},
};

class QualityStart : public ::testing::TestWithParam<Start> {};

TEST_P(QualityStart, TakesTheSavedTheDevicesOrTheCommandLinesLevel) {
  const Start& s = GetParam();
  auto save = std::make_unique<Preferences>();
  if (s.saved) save->setInt(keys::kDefQual, *s.saved);
  Options options;
  options.probeUrl = "";
  options.quality = s.quality;
  std::ostringstream out, err;
  Runtime runtime(options, std::make_unique<DevicePlatform>(s.device), out, err, std::move(save));
  EXPECT_EQ(runtime.access().quality().level, s.level);
  Preferences& prefs = runtime.access().prefs();
  ASSERT_EQ(prefs.has(keys::kDefQual), s.savedAfter.has_value());
  if (s.savedAfter) {
    EXPECT_EQ(prefs.getInt(keys::kDefQual, -1), *s.savedAfter);
  }
}

INSTANTIATE_TEST_SUITE_P(Runs, QualityStart, ::testing::ValuesIn(kStarts),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace bt
