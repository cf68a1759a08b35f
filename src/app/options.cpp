/*
 * Turns a command line into an Options value, or into an error text about the first argument that
 * does not fit. parseOptions walks the arguments once, left to right: a flag sets its bool through
 * a member pointer, and anything else is looked up in a table whose setter takes the next
 * argument. The setters lean on strict parsers that give nothing for malformed or out-of-range
 * text. What was stored before an error stays in the result, so the error has to be looked at
 * first.
 */
#include "app/options.h"

#include <charconv>
#include <functional>
#include <map>

#include "game/settings/quality_levels.h"
#include "game/words/language.h"

namespace bt {

// Written by hand, apart from the tables below, so a new option has to be added here as well.
const char* const kUsage =
    "usage: blocktoe [--headless | --window] [--fullscreen] [--size WxH] [--script FILE|-]\n"
    "                [--seed N] [--prefs FILE] [--probe-url URL] [--scene NAME] [--quality N]\n"
    "                [--fps N] [--no-ad-fill] [--screenshot FILE] [--frames N] [--help]\n"
    "                [--version] [--safe-area T,R,B,L] [--announce] [--lang CODE]\n"
    "                [--reduced-motion]\n";

namespace {

template <class T>
std::optional<T> number(const std::string& text, T min, T max) {
  T value{};
  const auto* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // The whole text has to be the number: "12x" stops short of the end, and a leading space or plus
  // sign is refused by from_chars. A value too large for T comes back as an error, not wrapped.
  if (ec != std::errc() || ptr != end || value < min || value > max) return std::nullopt;
  return value;
}

std::optional<Vec2> size(const std::string& text) {
  const auto x = text.find('x');
  if (x == std::string::npos) return std::nullopt;
  // Only the first x splits, so "540x960x2" leaves "960x2" for the height, which number() refuses.
  const auto w = number<int>(text.substr(0, x), 64, 16384);
  const auto h = number<int>(text.substr(x + 1), 64, 16384);
  if (!w || !h) return std::nullopt;
  return Vec2{static_cast<float>(*w), static_cast<float>(*h)};
}

// Four pixel counts "top,right,bottom,left", in the order CSS gives them.
std::optional<SafeInsets> insets(const std::string& text) {
  float sides[4]{};
  std::size_t from = 0;
  for (int k = 0; k < 4; ++k) {
    // The last side takes all the remaining text, so a fifth count is refused as part of the
    // fourth. For "47,0,34,0" the pieces start at 0, 3, 5 and 8, and the last one ends at 9.
    const std::size_t comma = k < 3 ? text.find(',', from) : text.size();
    if (comma == std::string::npos) return std::nullopt;
    const auto n = number<int>(text.substr(from, comma - from), 0, 4096);
    if (!n) return std::nullopt;
    sides[k] = static_cast<float>(*n);
    from = comma + 1;
  }
  return SafeInsets{sides[0], sides[1], sides[2], sides[3]};
}

using Setter = std::function<std::string(Options&, const std::string&)>;

struct ValueOption {
  // Shown to the user both when the value is missing and when it is bad.
  std::string expected;
  Setter set;
};

// Each option that takes a value: what a good value looks like, and how to store it. A setter
// returns an empty text when the value was good.
const std::map<std::string, ValueOption, std::less<>>& valueOptions() {
  // Built on the first call and kept, so parseOptions may compare an iterator from one call with
  // the end() of another.
  static const std::map<std::string, ValueOption, std::less<>> table{
      {"--size",
       {"WxH, such as 540x960",
        [](Options& o, const std::string& v) {
          // Stored before it is judged, so a bad value also clears a good one given earlier.
          o.size = size(v);
          return o.size ? "" : "bad";
        }}},
      {"--safe-area",
       {"four pixel counts top,right,bottom,left, such as 47,0,34,0",
        [](Options& o, const std::string& v) {
          o.safeArea = insets(v);
          return o.safeArea ? "" : "bad";
        }}},
      {"--script",
       {"a file, or - for standard input",
        [](Options& o, const std::string& v) {
          o.script = v;
          return v.empty() ? "bad" : "";
        }}},
      {"--seed",
       {"a whole number from 0",
        [](Options& o, const std::string& v) {
          // The full 64-bit range is open; a minus sign fails because the type is unsigned.
          const auto n = number<std::uint64_t>(v, 0, UINT64_MAX);
          o.seed = n;
          return n ? "" : "bad";
        }}},
      {"--prefs",
       {"a file path",
        [](Options& o, const std::string& v) {
          o.prefs = v;
          return v.empty() ? "bad" : "";
        }}},
      {"--probe-url",
       {"an address, or \"\" to switch the check off",
        [](Options& o, const std::string& v) {
          // Empty text is a good value here, unlike for the other text options.
          o.probeUrl = v;
          return "";
        }}},
      {"--scene",
       {"a scene name, such as Level_01",
        [](Options& o, const std::string& v) {
          o.scene = v;
          return v.empty() ? "bad" : "";
        }}},
      {"--quality",
       {"a level from 0 to " + std::to_string(kQualityLevelCount - 1),
        [](Options& o, const std::string& v) {
          o.quality = number<int>(v, 0, kQualityLevelCount - 1);
          return o.quality ? "" : "bad";
        }}},
      {"--lang",
       {"a language code: " + languageCodes(),
        [](Options& o, const std::string& v) {
          o.lang = languageOfCode(v);
          return o.lang ? "" : "bad";
        }}},
      {"--fps",
       {"frames per second from 1 to 1000",
        [](Options& o, const std::string& v) {
          const auto n = number<int>(v, 1, 1000);
          o.fps = n;
          return n ? "" : "bad";
        }}},
      {"--screenshot",
       {"a PNG file path",
        [](Options& o, const std::string& v) {
          o.screenshot = v;
          return v.empty() ? "bad" : "";
        }}},
      {"--frames",
       {"a whole number from 1",
        [](Options& o, const std::string& v) {
          o.frames = number<std::int64_t>(v, 1, std::int64_t{1} << 40);
          return o.frames ? "" : "bad";
        }}},
  };
  return table;
}

}  // namespace

ParsedOptions parseOptions(const std::vector<std::string>& args) {
  ParsedOptions parsed;
  Options& o = parsed.options;
  // A flag needs only its entry here and its bool in Options; giving it twice changes nothing.
  const std::map<std::string_view, bool Options::*> flags{
      {"--headless", &Options::headless},     {"--window", &Options::window},
      {"--fullscreen", &Options::fullscreen}, {"--no-ad-fill", &Options::noAdFill},
      {"--announce", &Options::announce},     {"--help", &Options::help},
      {"--version", &Options::version},       {"--reduced-motion", &Options::reducedMotion}};
  for (std::size_t k = 0; k < args.size(); ++k) {
    const std::string& arg = args[k];
    if (auto f = flags.find(arg); f != flags.end()) {
      o.*(f->second) = true;
      continue;
    }
    // The whole argument is the key, so "--seed=5" is unknown and "--seed 5" is right.
    const auto v = valueOptions().find(arg);
    if (v == valueOptions().end()) {
      parsed.error = "unknown option '" + arg + "'";
      return parsed;
    }
    if (k + 1 >= args.size()) {
      parsed.error = arg + " needs a value: " + v->second.expected;
      return parsed;
    }
    // The next argument is the value even when it looks like an option: "--seed --headless"
    // reports a bad seed.
    const std::string& value = args[++k];
    if (!v->second.set(o, value).empty()) {
      parsed.error =
          "bad value for " + arg + ": '" + value + "' (expected " + v->second.expected + ")";
      return parsed;
    }
  }
  // Checked after the loop, so the order of the two does not matter. Giving neither is no error
  // and leaves both false.
  if (o.headless && o.window) parsed.error = "--headless and --window exclude each other";
  return parsed;
}

}  // namespace bt
