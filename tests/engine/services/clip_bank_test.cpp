/*
 * Drains a ClipBank piece by piece into a map keyed by clip name, then synthesizes each name in
 * kClipNames directly at the same requested rate and compares the two. The bank's 16-bit stereo
 * must equal the synthesizer's mono floats, scaled and copied to both channels.
 */
#include "engine/services/clip_bank.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

namespace bt {
namespace {

// Made a piece at a time, the bank holds what the synthesizer makes in one go, on both channels
// and at the clip's own rate.
TEST(ClipBank, PieceByPieceItHoldsEveryClipAsTheSynthesizerMakesIt) {
  constexpr int kRate = 22050;
  ClipBank bank(kRate);
  std::map<std::string, ClipBank::Clip> made;
  int pieces = 0;
  while (!bank.made()) {
    // A call may return no clip while work remains, so the loop runs on made(), and this cap keeps
    // a bank that never finishes from hanging the test.
    ASSERT_LT(++pieces, 1000) << "the bank never ends";
    if (auto clip = bank.makePiece()) {
      EXPECT_FALSE(made.contains(std::string(clip->name))) << clip->name << " came twice";
      made[std::string(clip->name)] = std::move(*clip);
    }
  }
  EXPECT_FALSE(bank.makePiece()) << "a made bank makes nothing more";
  EXPECT_GT(pieces, static_cast<int>(kClipNames.size()) * 2)
      << "the music alone should be several pieces";
  ASSERT_EQ(made.size(), kClipNames.size());
  for (const std::string_view name : kClipNames) {
    const auto synth = synthesizeClip(name, kRate);
    ASSERT_TRUE(synth) << name;
    const std::vector<float>& mono = synth->samples;
    const ClipBank::Clip& clip = made[std::string(name)];
    EXPECT_EQ(clip.rate, synth->sampleRate) << name;
    const std::vector<std::int16_t>& stereo = clip.stereo;
    ASSERT_EQ(stereo.size(), mono.size() * 2) << name;
    for (std::size_t k = 0; k < mono.size(); ++k) {
      // Full scale maps to 32000, so 1.0 stays below the 16-bit limit of 32767 and 0.5 becomes
      // 16000.
      const auto expected = static_cast<std::int16_t>(std::lround(mono[k] * 32000.0f));
      ASSERT_EQ(stereo[2 * k], expected) << name << " at " << k;
      ASSERT_EQ(stereo[2 * k + 1], expected) << name << " at " << k;
    }
  }
}

}  // namespace
}  // namespace bt
