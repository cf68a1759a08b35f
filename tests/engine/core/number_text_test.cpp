#include "engine/core/number_text.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>

#include "engine/core/float_bits.h"

namespace bt {
namespace {

// The texts std::to_chars writes on the desktop build: saved files, print lines and amounts on
// screen must read the same on every platform.
struct FloatText {
  float value;
  const char* text;
};

constexpr FloatText kFloats[] = {
    {0.0f, "0"},
    {-0.0f, "-0"},
    {1500.0f, "1500"},
    {-10.0f, "-10"},
    {0.25f, "0.25"},
    {0.1f, "0.1"},
    {-27.8f, "-27.8"},
    {1.0f / 3.0f, "0.33333334"},
    {100000.0f, "1e+05"},  // shorter than 100000
    {1e20f, "1e+20"},
    {1.5e-7f, "1.5e-07"},
    {0.0001f, "1e-04"},
    {123456792.0f, "123456792"},  // a whole number is written exactly, not as 123456790
    {FLT_MAX, "3.4028235e+38"},
    {FLT_MIN, "1.1754944e-38"},
    {FLT_TRUE_MIN, "1e-45"},
    {7.038531e-26f, "7.038531e-26"},
    {std::numeric_limits<float>::infinity(), "inf"},
    {-std::numeric_limits<float>::infinity(), "-inf"},
};

TEST(NumberText, FloatsAreWrittenAsToCharsWritesThem) {
  for (const FloatText& c : kFloats) EXPECT_EQ(shortestText(c.value), c.text);
  EXPECT_EQ(shortestText(std::numeric_limits<float>::quiet_NaN()), "nan");
}

TEST(NumberText, DoublesAreWrittenAsToCharsWritesThem) {
  EXPECT_EQ(shortestText(0.1), "0.1");
  EXPECT_EQ(shortestText(static_cast<double>(7.038531e-26f)), "7.038530691851209e-26");
  EXPECT_EQ(shortestText(1e23), "1e+23");
  EXPECT_EQ(shortestText(DBL_TRUE_MIN), "5e-324");
  EXPECT_EQ(shortestText(9007199254740993.0), "9007199254740992");
}

TEST(NumberText, EveryFloatPowerOfTwoAndItsNeighboursReadBack) {
  // The rounding interval is lopsided at a power of two, where the nearest digits can miss it.
  for (std::uint32_t exponent = 1; exponent < 255; ++exponent) {
    for (const std::uint32_t low : {0u, 1u, 0x7fffffu}) {
      const float value = floatFromBits(exponent << 23 | low);
      const auto back = readFloat(shortestText(value));
      ASSERT_TRUE(back) << shortestText(value);
      EXPECT_EQ(floatBits(*back), floatBits(value)) << shortestText(value);
    }
  }
}

TEST(NumberText, ReadsTheWholeTextInFromCharsGrammar) {
  struct Case {
    const char* text;
    std::optional<double> value;
  };
  const Case cases[] = {
      {"2.5", 2.5},   {"-3", -3.0},      {".5", 0.5},
      {"5.", 5.0},    {"1e3", 1000.0},   {"1E-2", 0.01},
      {"7e+1", 70.0}, {"inf", INFINITY}, {"-Infinity", -INFINITY},
      {"", {}},       {"-", {}},         {"+1", {}},
      {" 1", {}},     {"1 ", {}},        {"0x10", {}},
      {"1e", {}},     {"1e+", {}},       {".", {}},
      {"1.2.3", {}},  {"infin", {}},     {"1e999", {}},
      {"1e-999", {}}, {"abc", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(readDouble(c.text), c.value);
  }
  EXPECT_TRUE(std::isnan(*readDouble("nan")));
  EXPECT_TRUE(std::isnan(*readDouble("nan(chars_1)")));
  EXPECT_FALSE(readDouble("nan(a-b)"));
  EXPECT_EQ(readDouble("0e999"), 0.0);
}

TEST(NumberText, FloatsReadCorrectlyRoundedNotThroughADouble) {
  // Read as a double and then narrowed, this lands on the float below; read as a float it does not.
  EXPECT_EQ(readFloat("1.00000005960464477550"), floatFromBits(0x3f800001));
  EXPECT_EQ(readFloat("1e39"), std::nullopt);
  EXPECT_EQ(readFloat("1e-46"), std::nullopt);
  EXPECT_EQ(readFloat("1e-45"), FLT_TRUE_MIN);
}

}  // namespace
}  // namespace bt
