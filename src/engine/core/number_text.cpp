#include "engine/core/number_text.h"

#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <type_traits>

namespace bt {
namespace {

// The "C" locale's conversions are exact on every platform we build for; the work here is
// picking the shortest digits and laying them out the way to_chars does.
template <class T>
T parsed(const char* text) {
  if constexpr (std::is_same_v<T, float>)
    return std::strtof(text, nullptr);
  else
    return std::strtod(text, nullptr);
}

// Decimal digits without a point, and the power of ten of the first one: 1.25e+3 is {"125", 3}.
struct Digits {
  std::string digits;
  int exponent = 0;
};

Digits digitsOf(std::uint64_t significand, int exponent) {
  std::string text = std::to_string(significand);
  return {text, exponent};
}

// The value of digits, read back as T.
template <class T>
T valueOf(const Digits& d) {
  char text[64];
  std::snprintf(text, sizeof text, "%se%d", d.digits.c_str(),
                d.exponent - static_cast<int>(d.digits.size()) + 1);
  return parsed<T>(text);
}

// The printf-rounded digits of a given count are the nearest of that length; when they miss the
// value's rounding interval, the neighbour on the value's other side may still be inside it, as
// the interval is lopsided at a power of two.
template <class T>
std::optional<Digits> roundTrips(T value, int count) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*e", count - 1, static_cast<double>(value));
  std::string mantissa;
  const char* p = text;
  for (; *p != 'e'; ++p)
    if (std::isdigit(static_cast<unsigned char>(*p))) mantissa += *p;
  const int exponent = std::atoi(p + 1);
  const Digits nearest{mantissa, exponent};
  const T back = valueOf<T>(nearest);
  if (back == value) return nearest;

  std::uint64_t n = std::stoull(mantissa);
  std::uint64_t lowest = 1;
  for (int i = 1; i < count; ++i) lowest *= 10;
  Digits other;
  if (back > value) {
    other = n == lowest ? digitsOf(lowest * 10 - 1, exponent - 1) : digitsOf(n - 1, exponent);
  } else {
    other = n == lowest * 10 - 1 ? digitsOf(lowest, exponent + 1) : digitsOf(n + 1, exponent);
  }
  if (valueOf<T>(other) == value) return other;
  return std::nullopt;
}

template <class T>
Digits shortestDigits(T value) {
  constexpr int kMost = std::numeric_limits<T>::max_digits10;
  for (int count = 1; count < kMost; ++count)
    if (auto d = roundTrips(value, count)) return *d;
  return *roundTrips(value, kMost);
}

std::string scientific(const Digits& d) {
  std::string text(1, d.digits[0]);
  if (d.digits.size() > 1) text += "." + d.digits.substr(1);
  char exponent[16];
  std::snprintf(exponent, sizeof exponent, "e%c%02d", d.exponent < 0 ? '-' : '+',
                std::abs(d.exponent));
  return text + exponent;
}

// A whole number wider than its shortest digits is written exactly (123456792, not 123456790):
// both are as short, and to_chars picks the one nearer the value.
template <class T>
std::string fixed(T value, const Digits& d) {
  const int count = static_cast<int>(d.digits.size());
  if (d.exponent >= count - 1) {
    char text[400];
    std::snprintf(text, sizeof text, "%.0f", static_cast<double>(value));
    return text;
  }
  if (d.exponent >= 0) {
    const auto whole = static_cast<std::size_t>(d.exponent + 1);
    return d.digits.substr(0, whole) + "." + d.digits.substr(whole);
  }
  return "0." + std::string(static_cast<std::size_t>(-d.exponent - 1), '0') + d.digits;
}

template <class T>
std::string shortest(T value) {
  if (std::isnan(value)) return std::signbit(value) ? "-nan" : "nan";
  const std::string sign = std::signbit(value) ? "-" : "";
  if (std::isinf(value)) return sign + "inf";
  if (value == 0) return sign + "0";
  const T size = std::fabs(value);
  const Digits d = shortestDigits(size);
  const std::string f = fixed(size, d);
  const std::string e = scientific(d);
  return sign + (e.size() < f.size() ? e : f);
}

bool isWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != b[i]) return false;
  return true;
}

bool isNotANumber(std::string_view s) {
  if (equalsIgnoringCase(s, "nan")) return true;
  if (s.size() < 5 || !equalsIgnoringCase(s.substr(0, 4), "nan(") || s.back() != ')') return false;
  for (const char c : s.substr(4, s.size() - 5))
    if (!isWordChar(c)) return false;
  return true;
}

std::size_t skipDigits(std::string_view s, std::size_t i, bool& nonZero) {
  for (; i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])); ++i)
    nonZero |= s[i] != '0';
  return i;
}

// Whether s is digits with an optional point and exponent, and whether a digit is not zero.
bool isDecimal(std::string_view s, bool& nonZero) {
  bool ignored = false;
  std::size_t i = skipDigits(s, 0, nonZero);
  std::size_t mantissaDigits = i;
  if (i < s.size() && s[i] == '.') {
    const std::size_t fraction = skipDigits(s, i + 1, nonZero);
    mantissaDigits += fraction - i - 1;
    i = fraction;
  }
  if (mantissaDigits == 0) return false;
  if (i == s.size()) return true;
  if (s[i] != 'e' && s[i] != 'E') return false;
  if (++i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  const std::size_t exponentEnd = skipDigits(s, i, ignored);
  return exponentEnd > i && exponentEnd == s.size();
}

template <class T>
std::optional<T> read(std::string_view text) {
  const std::string_view body = text.substr(!text.empty() && text[0] == '-' ? 1 : 0);
  bool nonZero = false;
  const bool special =
      equalsIgnoringCase(body, "inf") || equalsIgnoringCase(body, "infinity") || isNotANumber(body);
  if (!special && !isDecimal(body, nonZero)) return std::nullopt;
  const std::string copy(text);
  const T value = parsed<T>(copy.c_str());
  if (!special && (std::isinf(value) || (nonZero && value == 0))) return std::nullopt;
  return value;
}

}  // namespace

std::string shortestText(float value) { return shortest(value); }
std::string shortestText(double value) { return shortest(value); }
std::optional<float> readFloat(std::string_view text) { return read<float>(text); }
std::optional<double> readDouble(std::string_view text) { return read<double>(text); }

}  // namespace bt
