#include "engine/services/prefs_codec.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <system_error>
#include <vector>

#include "engine/core/number_text.h"

namespace bt {
namespace {

using Json = nlohmann::json;

constexpr std::string_view kFormat = "blocktoe-prefs";
constexpr std::int64_t kVersion = 1;

template <class... Fs>
struct Overloaded : Fs... {
  using Fs::operator()...;
};
template <class... Fs>
Overloaded(Fs...) -> Overloaded<Fs...>;

// Invalid UTF-8 in a key or a text would make the JSON writer throw; a replacement character
// costs that one text, a throw would cost the whole save.
std::string jsonString(std::string_view text) {
  return Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Doubles a little above the largest float still round to it; only those past the halfway point
// to the next power of two would be infinity, and converting them is undefined.
std::optional<float> narrowed(double v) {
  constexpr float kMax = std::numeric_limits<float>::max();
  constexpr double kRoundsToMax = double{kMax} + 0x1p103;
  const double size = std::fabs(v);
  if (size >= kRoundsToMax) return std::nullopt;
  if (size > kMax) return v > 0 ? kMax : -kMax;
  return static_cast<float>(v);
}

// The JSON reader parses numbers as doubles, and a float's shortest text read as a double then
// narrowed can land on the neighbouring float (7.038531e-26 does). The widened double's own
// shortest text always reads back to that exact double, so it is the fallback.
std::string readsBackExactly(float value) {
  std::string text = shortestText(value);
  if (narrowed(readDouble(text).value_or(0)) == value) return text;
  return shortestText(static_cast<double>(value));
}

// JSON has no NaN or infinity, so the file spells them as strings; without that one odd float
// would make the whole file unreadable.
std::string fileFloat(float value) {
  if (std::isnan(value)) return "\"nan\"";
  if (std::isinf(value)) return value > 0 ? "\"inf\"" : "\"-inf\"";
  // A bare -0 parses as the integer 0 and would lose its sign.
  if (value == 0 && std::signbit(value)) return "-0.0";
  return readsBackExactly(value);
}

// `print prefs` output is for reading, not for reading back, so JSON's null is enough there.
std::string plainFloat(float value) {
  if (!std::isfinite(value)) return "null";
  return shortestText(value);
}

const char* kindName(const PrefValue& value) {
  return std::visit(Overloaded{[](std::int32_t) { return "int"; }, [](float) { return "float"; },
                               [](const std::string&) { return "text"; }},
                    value);
}

std::string fileText(const PrefValue& value) {
  return std::visit(Overloaded{[](std::int32_t v) { return std::to_string(v); },
                               [](float v) { return fileFloat(v); },
                               [](const std::string& v) { return jsonString(v); }},
                    value);
}

std::string plainText(const PrefValue& value) {
  return std::visit(Overloaded{[](std::int32_t v) { return std::to_string(v); },
                               [](float v) { return plainFloat(v); },
                               [](const std::string& v) { return jsonString(v); }},
                    value);
}

struct Refusal {
  std::string why;
};
using Decoded = std::variant<PrefValue, Refusal>;

Decoded decodeInt(const Json& payload) {
  constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
  constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
  const Refusal refusal{"\"int\" must be a whole number from " + std::to_string(kMin) + " to " +
                        std::to_string(kMax)};
  if (payload.is_number_unsigned()) {
    const auto v = payload.get<std::uint64_t>();
    if (v > static_cast<std::uint64_t>(kMax)) return refusal;
    return PrefValue{static_cast<std::int32_t>(v)};
  }
  if (payload.is_number_integer()) {
    const auto v = payload.get<std::int64_t>();
    if (v < kMin || v > kMax) return refusal;
    return PrefValue{static_cast<std::int32_t>(v)};
  }
  return refusal;
}

Decoded decodeFloat(const Json& payload) {
  if (payload.is_number()) {
    if (const auto value = narrowed(payload.get<double>())) return PrefValue{*value};
    return Refusal{"\"float\" is out of range"};
  }
  if (payload.is_string()) {
    const auto& word = payload.get_ref<const std::string&>();
    constexpr float kInf = std::numeric_limits<float>::infinity();
    if (word == "nan") return PrefValue{std::numeric_limits<float>::quiet_NaN()};
    if (word == "inf") return PrefValue{kInf};
    if (word == "-inf") return PrefValue{-kInf};
  }
  return Refusal{"\"float\" must be a number"};
}

Decoded decodeValue(const Json& entry) {
  if (!entry.is_object() || entry.size() != 1) {
    return Refusal{"must be an object with exactly one of \"int\", \"float\" or \"text\""};
  }
  const auto only = entry.begin();
  const std::string& kind = only.key();
  const Json& payload = only.value();
  if (kind == "int") return decodeInt(payload);
  if (kind == "float") return decodeFloat(payload);
  if (kind == "text") {
    if (!payload.is_string()) return Refusal{"\"text\" must be a string"};
    return PrefValue{payload.get<std::string>()};
  }
  return Refusal{"unknown kind " + jsonString(kind)};
}

std::optional<PrefValues> refuse(std::string& whyNot, std::string why) {
  whyNot = std::move(why);
  return std::nullopt;
}

std::optional<PrefValues> decodeValues(const Json& values, std::string& whyNot) {
  if (!values.is_object()) return refuse(whyNot, "\"values\" is not an object");
  PrefValues out;
  for (const auto& [key, entry] : values.items()) {
    Decoded decoded = decodeValue(entry);
    if (const auto* refusal = std::get_if<Refusal>(&decoded)) {
      return refuse(whyNot, "value " + jsonString(key) + ": " + refusal->why);
    }
    out.emplace(key, std::get<PrefValue>(std::move(decoded)));
  }
  return out;
}

std::optional<PrefValues> decodeDocument(const Json& doc, std::string& whyNot) {
  if (!doc.is_object()) return refuse(whyNot, "not a JSON object");
  for (const auto& [key, unused] : doc.items()) {
    if (key != "format" && key != "version" && key != "values") {
      return refuse(whyNot, "unexpected entry " + jsonString(key));
    }
  }
  const auto format = doc.find("format");
  if (format == doc.end() || !format->is_string() ||
      format->get_ref<const std::string&>() != kFormat) {
    return refuse(whyNot, "not a blocktoe preferences file");
  }
  const auto version = doc.find("version");
  if (version == doc.end()) return refuse(whyNot, "no version");
  if (!version->is_number_integer() || version->get<std::int64_t>() != kVersion) {
    return refuse(whyNot, "unsupported version " + version->dump());
  }
  const auto values = doc.find("values");
  if (values == doc.end()) return refuse(whyNot, "no \"values\"");
  return decodeValues(*values, whyNot);
}

// nlohmann's messages start with an internal tag ("[json.exception.parse_error.101] ") that
// means nothing to a player reading the log.
std::string withoutTag(std::string_view message) {
  if (message.starts_with('[')) {
    const auto end = message.find("] ");
    if (end != std::string_view::npos) message.remove_prefix(end + 2);
  }
  return std::string(message);
}

// Builds the document from the reader's events and keeps the reader's message when the text is
// not JSON, where the reader's own way of building would throw it. The browser build catches no
// exceptions: a throw there would end the page at every start, for one damaged file.
class DocumentBuilder final : public nlohmann::json_sax<Json> {
 public:
  explicit DocumentBuilder(Json& root) : root_(root) {}
  const std::string& why() const { return why_; }

  bool null() override { return add(nullptr); }
  bool boolean(bool v) override { return add(v); }
  bool number_integer(number_integer_t v) override { return add(v); }
  bool number_unsigned(number_unsigned_t v) override { return add(v); }
  bool number_float(number_float_t v, const string_t&) override { return add(v); }
  bool string(string_t& v) override { return add(std::move(v)); }
  bool binary(binary_t& v) override { return add(Json::binary(std::move(v))); }
  bool start_object(std::size_t) override { return open(Json::object()); }
  bool key(string_t& name) override {
    key_ = std::move(name);
    return true;
  }
  bool end_object() override { return close(); }
  bool start_array(std::size_t) override { return open(Json::array()); }
  bool end_array() override { return close(); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) override {
    why_ = withoutTag(e.what());
    return false;
  }

 private:
  // Where the next value goes: the root, the end of the open array or the open object's key.
  Json* place(Json value) {
    if (open_.empty()) {
      root_ = std::move(value);
      return &root_;
    }
    Json& parent = *open_.back();
    if (parent.is_array()) {
      parent.push_back(std::move(value));
      return &parent.back();
    }
    Json& slot = parent[key_];
    slot = std::move(value);
    return &slot;
  }
  bool add(Json value) {
    place(std::move(value));
    return true;
  }
  bool open(Json container) {
    open_.push_back(place(std::move(container)));
    return true;
  }
  bool close() {
    open_.pop_back();
    return true;
  }

  Json& root_;
  std::vector<Json*> open_;
  std::string key_;
  std::string why_;
};

}  // namespace

std::string encodePrefsFile(const PrefValues& values) {
  std::string out = "{\"format\":" + jsonString(kFormat) +
                    ",\"version\":" + std::to_string(kVersion) + ",\"values\":{";
  bool first = true;
  for (const auto& [key, value] : values) {
    if (!first) out += ',';
    first = false;
    out += jsonString(key);
    out += ":{\"";
    out += kindName(value);
    out += "\":";
    out += fileText(value);
    out += '}';
  }
  out += "}}";
  return out;
}

std::optional<PrefValues> decodePrefsFile(std::string_view text, std::string& whyNot) {
  Json doc;
  DocumentBuilder builder(doc);
  if (!Json::sax_parse(text.begin(), text.end(), &builder)) {
    whyNot = builder.why();
    return std::nullopt;
  }
  return decodeDocument(doc, whyNot);
}

std::string encodePrefsPlain(const PrefValues& values) {
  std::string out = "{";
  bool first = true;
  for (const auto& [key, value] : values) {
    if (!first) out += ',';
    first = false;
    out += jsonString(key);
    out += ':';
    out += plainText(value);
  }
  out += '}';
  return out;
}

}  // namespace bt
