/*
 * Assembles one JSON object as text, member by member. The field overloads turn a value into JSON
 * and pass it to raw, which adds the separator and the key. The closing brace exists only in what
 * str returns, so more members can follow a call to it.
 */
#pragma once
#include <cstdio>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/core/number_text.h"

namespace bt {

// Builds the one-line JSON objects of the script's print commands.
class JsonLine {
 public:
  JsonLine& field(std::string_view key, std::string_view text) { return raw(key, quote(text)); }
  // Without this overload a string literal would pick the bool one, a built-in conversion that
  // beats the one to string_view, and print true.
  JsonLine& field(std::string_view key, const char* text) {
    return field(key, std::string_view(text));
  }
  JsonLine& field(std::string_view key, long n) { return raw(key, std::to_string(n)); }
  JsonLine& field(std::string_view key, int n) { return raw(key, std::to_string(n)); }
  JsonLine& field(std::string_view key, bool b) { return raw(key, b ? "true" : "false"); }
  JsonLine& field(std::string_view key, float f) { return raw(key, number(f)); }
  JsonLine& field(std::string_view key, Vec3 v) {
    return raw(key, "[" + number(v.x) + "," + number(v.y) + "," + number(v.z) + "]");
  }
  JsonLine& null(std::string_view key) { return raw(key, "null"); }
  // The json text goes in unquoted and unchecked, so it must already be valid JSON. A repeated key
  // is written twice.
  JsonLine& raw(std::string_view key, std::string_view json) {
    body_ += body_.empty() ? "{" : ",";
    body_ += quote(key);
    body_ += ':';
    body_ += json;
    return *this;
  }
  std::string str() const { return body_.empty() ? "{}" : body_ + "}"; }

  static std::string number(float f) { return shortestText(f); }
  static std::string quote(std::string_view s) {
    std::string q = "\"";
    for (const char c : s) {
      switch (c) {
        case '"':
          q += "\\\"";
          break;
        case '\\':
          q += "\\\\";
          break;
        case '\n':
          q += "\\n";
          break;
        case '\t':
          q += "\\t";
          break;
        default:
          if (static_cast<unsigned char>(c) < 0x20) {
            char esc[8];
            std::snprintf(esc, sizeof esc, "\\u%04x", c);
            q += esc;
          } else {
            q += c;
          }
      }
    }
    return q + "\"";
  }

 private:
  std::string body_;
};

}  // namespace bt
