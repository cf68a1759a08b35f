/*
 * Exercises the preferences store from memory to disk. The early tests work on stores with no
 * file, then on the codec functions alone, which turn a value map into text and back. The later
 * ones give a store a path in a temporary folder, save, and judge the result through a second
 * store, the raw bytes or the names left in the folder. Diagnostics go to a string stream, so
 * tests can count and match the lines a store prints. The last test forks a child that saves in a
 * loop, kills it at a random moment and compares the file with what the child acknowledged through
 * a pipe.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <memory>
#include <random>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/float_bits.h"
#include "engine/prefs/preferences.h"
#include "engine/services/prefs_codec.h"
#include "support/files.h"
#include "support/temp_folder.h"

namespace bt {
namespace {

namespace fs = std::filesystem;

using test::linesOf;
using test::namesIn;
using test::readWhole;
using test::TempFolder;
using test::writeWhole;

// Used where == is too weak: 0.f == -0.f holds although the sign bit differs, and a NaN does not
// even equal itself.
std::uint32_t bitsOf(float f) { return floatBits(f); }

// ---------------------------------------------------------------------------------------------
// The store in memory

TEST(PrefsStore, ReadingAKeyAsAnotherKindGivesTheFallback) {
  Preferences prefs;
  prefs.setInt("i", 7);
  prefs.setFloat("f", 2.5f);
  prefs.setText("t", "seven");

  EXPECT_EQ(prefs.getInt("i", -1), 7);
  // No conversion between kinds: the stored 7 does not come back as 7.f or "7". A fallback that
  // differs from the stored value shows which of the two was returned.
  EXPECT_EQ(prefs.getFloat("i", -1.f), -1.f);
  EXPECT_EQ(prefs.getText("i", "none"), "none");

  EXPECT_EQ(prefs.getFloat("f", -1.f), 2.5f);
  EXPECT_EQ(prefs.getInt("f", -1), -1);
  EXPECT_EQ(prefs.getText("f", "none"), "none");

  EXPECT_EQ(prefs.getText("t", "none"), "seven");
  EXPECT_EQ(prefs.getInt("t", -1), -1);
  EXPECT_EQ(prefs.getFloat("t", -1.f), -1.f);

  // has() looks at the key alone, so it is true even where a getter of another kind would give its
  // fallback.
  for (const char* key : {"i", "f", "t"}) EXPECT_TRUE(prefs.has(key)) << key;
  EXPECT_FALSE(prefs.has("missing"));
}

TEST(PrefsStore, SettingAnotherKindReplacesTheValue) {
  Preferences prefs;
  prefs.setInt("defMap", 4);
  prefs.setText("defMap", "four");
  EXPECT_EQ(prefs.getInt("defMap", -1), -1);
  EXPECT_EQ(prefs.getText("defMap", ""), "four");
  // A key holds one value, whatever its kind. Had the text been stored beside the int, the size
  // would be 2 and getInt would still find 4.
  EXPECT_EQ(prefs.values().size(), 1u);
}

TEST(PrefsStore, RemovedKeysAreGone) {
  Preferences prefs;
  prefs.setInt("a", 1);
  prefs.setText("b", "kept");
  prefs.remove("a");
  EXPECT_FALSE(prefs.has("a"));
  // The fallback 9 differs from the removed 1, so a value left behind would show.
  EXPECT_EQ(prefs.getInt("a", 9), 9);
  EXPECT_EQ(prefs.getText("b", ""), "kept");
}

TEST(PrefsStore, OnlyRealChangesMakeItDirty) {
  struct Case {
    const char* name;
    std::function<void(Preferences&)> change;
    bool dirty;
  };
  // The float cases rule out a plain == in the setter. By ==, -0.f over 0.f would look unchanged
  // and the new sign would be lost, while NaN over the same NaN would look changed and make the
  // store dirty each time it is set.
  const std::vector<Case> cases = {
      {"same int again", [](Preferences& p) { p.setInt("i", 1); }, false},
      {"other int", [](Preferences& p) { p.setInt("i", 2); }, true},
      {"same float again", [](Preferences& p) { p.setFloat("f", 0.f); }, false},
      {"negative zero over zero", [](Preferences& p) { p.setFloat("f", -0.f); }, true},
      {"same NaN again", [](Preferences& p) { p.setFloat("nan", std::nanf("")); }, false},
      {"same text again", [](Preferences& p) { p.setText("t", "x"); }, false},
      {"same number as another kind", [](Preferences& p) { p.setFloat("i", 1.f); }, true},
      {"new key", [](Preferences& p) { p.setInt("new", 0); }, true},
      {"remove a key", [](Preferences& p) { p.remove("t"); }, true},
      {"remove a missing key", [](Preferences& p) { p.remove("missing"); }, false},
  };
  for (const auto& c : cases) {
    // A new store per case, so one change cannot colour the next. The four setters make it dirty
    // and the save clears that, which leaves c.change as the sole cause of the flag checked last.
    Preferences prefs;
    prefs.setInt("i", 1);
    prefs.setFloat("f", 0.f);
    prefs.setFloat("nan", std::nanf(""));
    prefs.setText("t", "x");
    EXPECT_TRUE(prefs.dirty());
    EXPECT_TRUE(prefs.save()) << "a store without a file always saves";
    EXPECT_FALSE(prefs.dirty());
    c.change(prefs);
    EXPECT_EQ(prefs.dirty(), c.dirty) << c.name;
  }
}

// ---------------------------------------------------------------------------------------------
// The file format and the plain form

TEST(PrefsCodec, FileFormatIsExact) {
  // Listed here in another order than expected below: the output is sorted by key in byte order,
  // so "Coins" comes before "currentWinner" because capitals sort first. Each value is wrapped in
  // an object naming its kind, which is what lets 1500.f return as a float although it is written
  // without a decimal point.
  const PrefValues values = {
      {"Coins", 1500.f}, {"defMap", 4}, {"currentWinner", std::string("Draw")}};
  EXPECT_EQ(encodePrefsFile(values),
            R"({"format":"blocktoe-prefs","version":1,"values":{"Coins":{"float":1500},)"
            R"("currentWinner":{"text":"Draw"},"defMap":{"int":4}}})");
  EXPECT_EQ(encodePrefsFile({}), R"({"format":"blocktoe-prefs","version":1,"values":{}})");
}

TEST(PrefsCodec, PlainFormReadsLikeTheValues) {
  struct Case {
    PrefValues values;
    const char* plain;
  };
  // This form drops the kind, so a float 1500 and an int 1500 look the same. Floats use their
  // shortest text: 0.1f gives 0.1, not the 0.10000000149 it becomes when widened to double. JSON
  // has no infinity, so it turns into null here, whereas the file form must keep it.
  const std::vector<Case> cases = {
      {{{"Coins", 1500.f}, {"defMap", 4}, {"currentWinner", std::string("Draw")}},
       R"({"Coins":1500,"currentWinner":"Draw","defMap":4})"},
      {{}, "{}"},
      {{{"f", 0.1f}}, R"({"f":0.1})"},
      {{{"f", -2.5f}}, R"({"f":-2.5})"},
      {{{"f", 16777216.f}}, R"({"f":16777216})"},
      {{{"f", 1e30f}}, R"({"f":1e+30})"},
      {{{"f", std::numeric_limits<float>::infinity()}}, R"({"f":null})"},
      {{{"i", std::numeric_limits<std::int32_t>::min()}}, R"({"i":-2147483648})"},
      {{{"t", std::string("say \"hi\"\n\\")}}, R"({"t":"say \"hi\"\n\\"})"},
      {{{"quote\"key", 1}}, R"({"quote\"key":1})"},
  };
  for (const auto& c : cases) EXPECT_EQ(encodePrefsPlain(c.values), c.plain);

  // The store's own toJson() has to agree with the plain encoder for the same values.
  Preferences prefs;
  prefs.setFloat("Coins", 1500.f);
  prefs.setInt("defMap", 4);
  EXPECT_EQ(prefs.toJson(), R"({"Coins":1500,"defMap":4})");
}

// Reports a refusal with its reason but lets the test go on with an empty map. Callers that look
// up keys with at() would then throw, so some of them assert the size first.
PrefValues decodeOrFail(const std::string& text) {
  std::string why;
  auto values = decodePrefsFile(text, why);
  EXPECT_TRUE(values) << why << "\n" << text;
  return values.value_or(PrefValues{});
}

TEST(PrefsCodec, FloatsReadBackBitForBit) {
  // Edge values: both zeros, the largest and smallest magnitudes, a denormal and the infinities.
  // 16777217 is 2^24 + 1, which a float cannot hold, so the literal is already 16777216 before it
  // is encoded.
  std::vector<float> floats = {
      0.f,
      -0.f,
      0.1f,
      1500.f,
      -2.5f,
      1e30f,
      16777217.f,
      std::numeric_limits<float>::max(),
      -std::numeric_limits<float>::max(),
      std::numeric_limits<float>::min(),
      std::numeric_limits<float>::denorm_min(),
      std::numeric_limits<float>::infinity(),
      -std::numeric_limits<float>::infinity(),
      // Its shortest text, read as a double and narrowed, is the next float up.
      floatFromBits(0x15ae43fd),
  };
  // The fixed seed gives the same 5000 bit patterns on each run, so a failure can be repeated.
  // Random bits reach denormals and NaNs too: an exponent of all ones turns up about once in 256
  // patterns.
  std::mt19937 random(1234);
  for (int i = 0; i < 5000; ++i)
    floats.push_back(floatFromBits(static_cast<std::uint32_t>(random())));

  PrefValues values;
  // The index makes the keys unique. emplace() keeps the first value of a repeated key, so a clash
  // would silently drop a float from the test.
  for (std::size_t i = 0; i < floats.size(); ++i)
    values.emplace("f" + std::to_string(i), floats[i]);
  const PrefValues back = decodeOrFail(encodePrefsFile(values));
  // Must stop the test on a mismatch, since at() below throws for a key that was lost.
  ASSERT_EQ(back.size(), values.size());
  for (const auto& [key, value] : values) {
    const float sent = std::get<float>(value);
    const auto* got = std::get_if<float>(&back.at(key));
    ASSERT_TRUE(got) << key;
    // For a NaN it is enough that a NaN comes back; its payload bits are not compared. Other
    // floats must match exactly, including the sign of zero.
    if (std::isnan(sent)) {
      EXPECT_TRUE(std::isnan(*got)) << key;
    } else {
      EXPECT_EQ(bitsOf(*got), bitsOf(sent)) << key << " " << sent;
    }
  }
}

TEST(PrefsCodec, IntsAndTextsReadBack) {
  // The limits of the int range, an empty text, an empty key, multi-byte UTF-8 and the characters
  // JSON must escape, among them the control byte 0x01. Comparing whole maps checks the kinds as
  // well, because variants holding different alternatives are unequal.
  const PrefValues values = {
      {"min", std::numeric_limits<std::int32_t>::min()},
      {"max", std::numeric_limits<std::int32_t>::max()},
      {"minus", -1},
      {"empty", std::string()},
      {"unicode", std::string("Zo\xc3\xab \xe2\x98\x83")},
      {"escapes", std::string("\"\\/\b\f\n\r\t\x01")},
      {"", std::string("empty key")},
  };
  EXPECT_EQ(decodeOrFail(encodePrefsFile(values)), values);
}

TEST(PrefsCodec, BrokenUtf8TextStillMakesAReadableFile) {
  // The byte 0xff cannot occur in UTF-8, and JSON text has to be valid UTF-8. One bad name must
  // not cost the player the other values, so "Coins" has to survive exactly while "name" need only
  // remain a text. What the bad byte becomes is left open.
  const PrefValues values = {{"name", std::string("bad \xff byte")}, {"Coins", 5.f}};
  const PrefValues back = decodeOrFail(encodePrefsFile(values));
  EXPECT_EQ(back.at("Coins"), PrefValue(5.f));
  EXPECT_TRUE(std::holds_alternative<std::string>(back.at("name")));
  // The plain encoder gets the same bad byte and must produce some output rather than throw.
  EXPECT_FALSE(encodePrefsPlain(values).empty());
}

// Puts entries inside a correct header, so a refusal can come only from the entries. The literal
// ends just after the opening brace of "values"; the two braces added at the end close it and the
// outer object.
std::string fileWith(std::string_view values) {
  return std::string(R"({"format":"blocktoe-prefs","version":1,"values":{)") + std::string(values) +
         "}}";
}

TEST(PrefsCodec, AcceptsEveryValueItCanHold) {
  struct Case {
    const char* entry;
    PrefValue value;
  };
  // The float entries include whole numbers without a point, because the encoder itself writes
  // 1500.f as 1500. Infinity arrives as the string "-inf", having no JSON number of its own.
  const std::vector<Case> cases = {
      {R"({"int":-2147483648})", std::numeric_limits<std::int32_t>::min()},
      {R"({"int":2147483647})", std::numeric_limits<std::int32_t>::max()},
      {R"({"int":0})", 0},
      {R"({"float":3})", 3.f},
      {R"({"float":-3})", -3.f},
      {R"({"float":-0.0})", -0.f},
      {R"({"float":3.4028235e+38})", std::numeric_limits<float>::max()},
      {R"({"float":"-inf"})", -std::numeric_limits<float>::infinity()},
      {R"({"text":"\u00e9"})", std::string("\xc3\xa9")},
  };
  for (const auto& c : cases) {
    const PrefValues back = decodeOrFail(fileWith(std::string(R"("k":)") + c.entry));
    ASSERT_EQ(back.size(), 1u) << c.entry;
    const PrefValue& got = back.at("k");
    EXPECT_EQ(got, c.value) << c.entry;
    // The comparison above accepts 0.f for -0.f, so the "-0.0" entry needs this second check on
    // the bits.
    if (const auto* f = std::get_if<float>(&got)) {
      EXPECT_EQ(bitsOf(*f), bitsOf(std::get<float>(c.value))) << c.entry;
    }
  }
  EXPECT_TRUE(decodeOrFail(fileWith("")).empty());
}

TEST(PrefsCodec, RefusesAnythingItDidNotWrite) {
  struct Case {
    std::string text;
    const char* reasonMentions;
  };
  const std::string good = fileWith(R"("a":{"int":1})");
  // The second field is a fragment the reason must contain, so the rest of the wording may change
  // freely. Several cases sit just past a limit: 2147483648 is one above the largest int, and 1e39
  // fits a double but not a float, whose maximum is about 3.4e38. Version 1.0 is refused although
  // it equals 1, since the version has to be written as an integer. Cutting three characters from
  // the good text removes its three closing braces.
  const std::vector<Case> cases = {
      {"", "parse error"},
      {"hello", "parse error"},
      {good.substr(0, good.size() - 3), "parse error"},
      {good + "x", "parse error"},
      {"[]", "not a JSON object"},
      {R"({"version":1,"values":{}})", "not a blocktoe preferences file"},
      {R"({"format":"other-prefs","version":1,"values":{}})", "not a blocktoe preferences file"},
      {R"({"format":1,"version":1,"values":{}})", "not a blocktoe preferences file"},
      {R"({"format":"blocktoe-prefs","version":2,"values":{}})", "unsupported version 2"},
      {R"({"format":"blocktoe-prefs","version":"1","values":{}})", "unsupported version"},
      {R"({"format":"blocktoe-prefs","version":1.0,"values":{}})", "unsupported version"},
      {R"({"format":"blocktoe-prefs","values":{}})", "no version"},
      {R"({"format":"blocktoe-prefs","version":1})", "values"},
      {R"({"format":"blocktoe-prefs","version":1,"values":[]})", "\"values\" is not an object"},
      {R"({"format":"blocktoe-prefs","version":1,"values":{},"extra":0})", "unexpected entry"},
      {fileWith(R"("a":1)"), "exactly one"},
      {fileWith(R"("a":{})"), "exactly one"},
      {fileWith(R"("a":{"int":1,"float":1})"), "exactly one"},
      {fileWith(R"("a":{"bool":true})"), "unknown kind"},
      {fileWith(R"("defMap":{"int":"x"})"), "value \"defMap\": \"int\" must be a whole number"},
      {fileWith(R"("a":{"int":1.5})"), "whole number"},
      {fileWith(R"("a":{"int":2147483648})"), "whole number"},
      {fileWith(R"("a":{"int":-2147483649})"), "whole number"},
      {fileWith(R"("a":{"int":null})"), "whole number"},
      {fileWith(R"("a":{"float":"x"})"), "must be a number"},
      {fileWith(R"("a":{"float":true})"), "must be a number"},
      {fileWith(R"("a":{"float":1e39})"), "out of range"},
      {fileWith(R"("a":{"text":3})"), "must be a string"},
      {fileWith(R"("ok":{"int":1},"bad":{"text":null})"), "value \"bad\""},
  };
  for (const auto& c : cases) {
    std::string why;
    EXPECT_FALSE(decodePrefsFile(c.text, why)) << c.text;
    // A refusal alone is not enough: without this check, a case could be turned down for some
    // unrelated mistake and still pass.
    EXPECT_NE(why.find(c.reasonMentions), std::string::npos) << c.text << "\n  why: " << why;
  }
}

// ---------------------------------------------------------------------------------------------
// The store on disk

TEST(PrefsFile, TypedValuesSurviveASaveAndAFreshStore) {
  TempFolder folder;
  // The folder does not exist yet: the first save has to make it.
  const fs::path file = folder.path() / "deep" / "er" / "prefs.json";
  std::ostringstream diag;
  {
    // The inner scope matters: the first store must be gone before the next one opens the file, so
    // that the values read below can have come from nowhere but the disk.
    Preferences prefs(file, diag);
    prefs.setFloat("Coins", 1500.f);
    prefs.setFloat("ratio", 0.1f);
    prefs.setFloat("negZero", -0.f);
    prefs.setInt("defMap", 4);
    prefs.setInt("low", std::numeric_limits<std::int32_t>::min());
    prefs.setText("currentWinner", "Draw");
    prefs.setText("quote", "a \"b\"\n");
    EXPECT_TRUE(prefs.save());
    EXPECT_FALSE(prefs.dirty());
  }
  Preferences again(file, diag);
  EXPECT_EQ(again.getFloat("Coins", 0), 1500.f);
  EXPECT_EQ(again.getFloat("ratio", 0), 0.1f);
  // The fallback is 1, so a missing key would show, and the bits are compared because 0.f would
  // pass as equal to -0.f.
  EXPECT_EQ(bitsOf(again.getFloat("negZero", 1)), bitsOf(-0.f));
  EXPECT_EQ(again.getInt("defMap", 0), 4);
  EXPECT_EQ(again.getInt("low", 0), std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(again.getText("currentWinner", ""), "Draw");
  EXPECT_EQ(again.getText("quote", ""), "a \"b\"\n");
  EXPECT_FALSE(again.dirty());
  EXPECT_EQ(diag.str(), "");
  // The temporary file used for writing must be gone after a successful save, leaving just the
  // preferences and the lock file.
  EXPECT_EQ(namesIn(file.parent_path()), (std::set<std::string>{"prefs.json", "prefs.json.lock"}));
}

TEST(PrefsFile, RemovalsAreSavedToo) {
  TempFolder folder;
  const fs::path file = folder.path() / "prefs.json";
  std::ostringstream diag;
  {
    Preferences prefs(file, diag);
    prefs.setInt("a", 1);
    prefs.setInt("b", 2);
    ASSERT_TRUE(prefs.save());
    // "a" is already on disk by now, so the second save has to take it out. A save that merged its
    // values into the old file would bring it back.
    prefs.remove("a");
    ASSERT_TRUE(prefs.save());
  }
  Preferences again(file, diag);
  EXPECT_FALSE(again.has("a"));
  EXPECT_EQ(again.getInt("b", 0), 2);
}

// A save begun ahead writes on a worker while the game goes on; save() waits for it, and writes
// again what changed meanwhile, so the file ends with the last values and nothing left over.
TEST(PrefsFile, ASaveBegunAheadEndsWithTheChangesMadeMeanwhile) {
  TempFolder folder;
  const fs::path file = folder.path() / "prefs.json";
  std::ostringstream diag;
  // This store stays alive to the end, so the short-lived stores below read a save that it still
  // holds.
  Preferences prefs(file, diag);
  prefs.setInt("counter", 1);
  prefs.beginSave();
  prefs.beginSave();  // one write at a time
  // Starting a write does not clear the flag. The store counts as dirty until save() has waited
  // for the worker and taken its result.
  EXPECT_TRUE(prefs.dirty());
  // Changed after the worker was given counter 1. If save() trusted that write alone, the file
  // would end with 1 and the 2 would be lost.
  prefs.setInt("counter", 2);
  EXPECT_TRUE(prefs.save());
  EXPECT_FALSE(prefs.dirty());
  // The readers get a stream of their own, so that whatever they print cannot upset the check that
  // diag is empty.
  std::ostringstream quiet;
  EXPECT_EQ(Preferences(file, quiet).getInt("counter", 0), 2);

  // The same path with a removal, the other kind of change a background write has to carry to the
  // file.
  prefs.remove("counter");
  prefs.beginSave();
  EXPECT_TRUE(prefs.save());
  EXPECT_FALSE(prefs.dirty());
  EXPECT_FALSE(Preferences(file, quiet).has("counter"));
  prefs.beginSave();  // nothing to write
  EXPECT_TRUE(prefs.save());
  EXPECT_EQ(diag.str(), "");
  EXPECT_EQ(namesIn(folder.path()), (std::set<std::string>{"prefs.json", "prefs.json.lock"}));
}

TEST(PrefsFile, AMissingFileIsAQuietFirstRun) {
  TempFolder folder;
  const fs::path file = folder.path() / "prefs.json";
  std::ostringstream diag;
  Preferences prefs(file, diag);
  EXPECT_TRUE(prefs.values().empty());
  EXPECT_FALSE(prefs.dirty());
  // With nothing changed, save() reports success and touches no file.
  EXPECT_TRUE(prefs.save());
  EXPECT_EQ(diag.str(), "");
  EXPECT_FALSE(fs::exists(file)) << "nothing changed, so nothing is written";
}

// Groups 1 to 3 are the original path, the reason and the new path. The optional "-N" after the
// seconds leaves room for another name when the plain one is already taken.
const std::regex kMovedAside(
    "blocktoe: preferences file (.+) is unreadable \\((.+)\\); moved it to "
    "(.+\\.broken-[0-9]+(-[0-9]+)?) and starting from defaults");

TEST(PrefsFile, BrokenFilesAreMovedAsideAndPlayStartsFromDefaults) {
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> breakIt;
    const char* reasonMentions;
  };
  const std::string good = encodePrefsFile({{"Coins", 1500.f}, {"defMap", 4}});
  // Captures the bytes by value, because the returned function is called long after the parameter
  // is gone.
  const auto writes = [](std::string bytes) {
    return [bytes](const fs::path& file) { writeWhole(file, bytes); };
  };
  const std::vector<Case> cases = {
      {"garbage", writes("\x01\x02 not json"), "parse error"},
      {"truncated", writes(good.substr(0, good.size() / 2)), "parse error"},
      {"empty", writes(""), "parse error"},
      {"wrong format tag", writes(R"({"format":"other","version":1,"values":{}})"),
       "not a blocktoe"},
      {"wrong version", writes(R"({"format":"blocktoe-prefs","version":9,"values":{}})"),
       "version 9"},
      {"wrong-typed value", writes(fileWith(R"("defMap":{"int":"x"})")), "defMap"},
      // Valid apart from its size, so only the limit can refuse it.
      {"over 1 MiB", writes(encodePrefsFile({{"pad", std::string(1 << 20, 'x')}})), "1 MiB"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    const fs::path file = folder.path() / "prefs.json";
    c.breakIt(file);
    // Read before the store is built: its constructor moves the file away, and the bytes are
    // needed to show that the move kept them.
    const std::string before = readWhole(file);

    std::ostringstream diag;
    Preferences prefs(file, diag);
    EXPECT_TRUE(prefs.values().empty());
    const auto lines = linesOf(diag.str());
    // One complaint per broken file. This must be an assertion, as lines[0] is used right after.
    ASSERT_EQ(lines.size(), 1u) << diag.str();
    std::smatch match;
    ASSERT_TRUE(std::regex_match(lines[0], match, kMovedAside)) << lines[0];
    EXPECT_EQ(match[1].str(), file.string());
    EXPECT_NE(match[2].str().find(c.reasonMentions), std::string::npos) << lines[0];
    const fs::path aside = match[3].str();
    EXPECT_EQ(aside.parent_path(), file.parent_path());
    EXPECT_EQ(aside.filename().string().rfind("prefs.json.broken-", 0), 0u);
    EXPECT_FALSE(fs::exists(file));
    // The broken file is kept byte for byte, so whatever it held can still be recovered by hand.
    EXPECT_EQ(readWhole(aside), before);

    // Play goes on, and the next save makes a good file beside the broken one.
    prefs.setInt("defMap", 2);
    EXPECT_TRUE(prefs.save());
    std::ostringstream quiet;
    EXPECT_EQ(Preferences(file, quiet).getInt("defMap", 0), 2);
    EXPECT_EQ(quiet.str(), "");
    EXPECT_TRUE(fs::exists(aside));
  }
}

TEST(PrefsFile, EarlierBrokenFilesAreNeverReplaced) {
  TempFolder folder;
  const fs::path file = folder.path() / "prefs.json";
  // Taken names for every second this test could run in.
  const auto now = std::time(nullptr);
  std::vector<fs::path> earlier;
  // Covers five names, from one second before now to three after. The plain name for the current
  // second is therefore taken, and the store has to find another instead of renaming over it.
  for (auto t = now - 1; t <= now + 3; ++t) {
    earlier.push_back(file.string() + ".broken-" + std::to_string(t));
    writeWhole(earlier.back(), "earlier");
  }
  writeWhole(file, "newly broken");

  std::ostringstream diag;
  Preferences prefs(file, diag);
  std::smatch match;
  const std::string line = diag.str().substr(0, diag.str().find('\n'));
  ASSERT_TRUE(std::regex_match(line, match, kMovedAside)) << diag.str();
  // Proves that the path in the message is where the file really went; the loop below then checks
  // that the earlier ones kept their content.
  EXPECT_EQ(readWhole(match[3].str()), "newly broken");
  for (const auto& path : earlier) EXPECT_EQ(readWhole(path), "earlier") << path;
}

TEST(PrefsFile, ABrokenFileThatCannotBeMovedIsNeverSavedOver) {
  TempFolder folder;
  // Adding ".broken-<seconds>" pushes this name past the file system's limit, so the move fails
  // even for root.
  const fs::path file = folder.path() / std::string(240, 'p');
  writeWhole(file, "broken but precious");

  std::ostringstream diag;
  Preferences prefs(file, diag);
  EXPECT_TRUE(prefs.values().empty());
  const auto lines = linesOf(diag.str());
  ASSERT_EQ(lines.size(), 1u) << diag.str();
  EXPECT_EQ(lines[0].rfind("blocktoe: preferences file " + file.string() + " is unreadable (", 0),
            0u)
      << lines[0];
  EXPECT_NE(lines[0].find("could not move it aside (File name too long)"), std::string::npos)
      << lines[0];

  prefs.setInt("Coins", 10);
  // What is on disk could be neither read nor moved, so writing would destroy the last copy.
  // Saving stays refused for this store, also after further changes.
  EXPECT_FALSE(prefs.save());
  prefs.setInt("Coins", 11);
  EXPECT_FALSE(prefs.save());
  EXPECT_EQ(readWhole(file), "broken but precious");
  EXPECT_EQ(linesOf(diag.str()).size(), 1u) << "said once, at load";
  EXPECT_EQ(prefs.getInt("Coins", 0), 11) << "play goes on in memory";
}

// Writes past the limit fail with EFBIG for root too. SIGXFSZ would otherwise kill the test.
class FileSizeLimit {
 public:
  // The signal is ignored before the limit drops, so no write can meet the limit while SIGXFSZ
  // still kills. Just the soft limit is lowered: the hard one stays, because a process without
  // privileges could not raise it again. Both settings hold for the whole process, so a save on a
  // worker thread meets them too.
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &old_);
    oldSignal_ = ::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = old_;
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  // A copy would restore the old settings a second time, possibly in the middle of another limit's
  // life.
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;
  // Undone in reverse order: the limit goes back up while the signal is still ignored.
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &old_);
    ::signal(SIGXFSZ, oldSignal_);
  }

 private:
  rlimit old_{};
  sighandler_t oldSignal_;
};

std::vector<std::string> tempFilesIn(const fs::path& folder) {
  std::vector<std::string> temps;
  // One obstacle puts a plain file where this folder was, and iterating over that would throw.
  if (!fs::is_directory(folder)) return temps;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    // The check for a regular file skips the folder that another obstacle places under the temp
    // file's own name; it is not a leftover of the saver.
    if (entry.is_regular_file() && name.find(".tmp-") != std::string::npos) temps.push_back(name);
  }
  return temps;
}

TEST(PrefsFile, AFailedSaveKeepsTheOldFileReportsOnceAndRetries) {
  // Tests run as root, where permissions stop nothing; each obstacle here fails for root too.
  struct Obstacle {
    const char* name;
    std::function<void(const fs::path& file)> put;
    std::function<void(const fs::path& file)> clear;
    const char* reason;
    // False for the obstacles that delete the old file themselves, where there is nothing left to
    // compare.
    bool oldFileStays;
  };
  // Has to match the name the saver picks, the target plus ".tmp-" and the process id. Otherwise
  // the first obstacle would block nothing and the save would succeed.
  const auto tempName = [](const fs::path& file) {
    return fs::path(file.string() + ".tmp-" + std::to_string(::getpid()));
  };
  // Lives outside the functions so that the limit lasts from put to clear. It is declared before
  // the obstacles, which hold a reference to it.
  std::unique_ptr<FileSizeLimit> limit;
  const std::vector<Obstacle> obstacles = {
      {"a folder where the temp file goes",
       [&](const fs::path& file) {
         fs::create_directory(tempName(file));
         // The entry inside matters: a plain remove deletes an empty folder but fails on one with
         // content, so the obstacle cannot be swept away.
         writeWhole(tempName(file) / "x", "x");
       },
       [&](const fs::path& file) { fs::remove_all(tempName(file)); }, "Is a directory", true},
      {"writes cut short by the file size limit",
       [&](const fs::path&) { limit = std::make_unique<FileSizeLimit>(4096); },
       [&](const fs::path&) { limit.reset(); }, "File too large", true},
      {"a folder in place of the file",
       [](const fs::path& file) {
         fs::remove(file);
         fs::create_directory(file);
         writeWhole(file / "x", "x");
       },
       [](const fs::path& file) { fs::remove_all(file); }, "Is a directory", false},
      {"a file in place of the folder",
       [](const fs::path& file) {
         fs::remove_all(file.parent_path());
         writeWhole(file.parent_path(), "x");
       },
       [](const fs::path& file) { fs::remove(file.parent_path()); }, "Not a directory", false},
  };
  // Bigger than the size limit, so the limit stops the write half way.
  const std::string padding(16 * 1024, 'x');
  // Each saved at once, and begun ahead on a worker as the engine does before it draws a frame.
  for (const bool ahead : {false, true})
    for (const auto& obstacle : obstacles) {
      SCOPED_TRACE(std::string(obstacle.name) + (ahead ? ", begun ahead" : ""));
      // With ahead set, the failure happens on the worker and has to reach the caller through
      // save() just as a direct one does.
      const auto save = [&](Preferences& prefs) {
        if (ahead) prefs.beginSave();
        return prefs.save();
      };
      TempFolder folder;
      const fs::path file = folder.path() / "prefs" / "prefs.json";
      std::ostringstream diag;
      Preferences prefs(file, diag);
      // At 16384 bytes the text is four times the 4096 limit, so some bytes are written before the
      // error. That is the case in which a half-written file could be left behind.
      prefs.setText("padding", padding);
      prefs.setInt("counter", 1);
      ASSERT_TRUE(prefs.save());
      const std::string oldFile = readWhole(file);

      obstacle.put(file);
      prefs.setInt("counter", 2);
      const bool firstTry = save(prefs);
      prefs.setInt("counter", 3);
      const bool secondTry = save(prefs);
      // Nothing changed since the second try. It fails again rather than reporting success, since
      // the store is still dirty and keeps trying.
      const bool thirdTry = save(prefs);
      // Taken before the obstacle is cleared, because clearing can delete the very files being
      // checked.
      const auto temps = tempFilesIn(file.parent_path());
      const std::string keptFile = obstacle.oldFileStays ? readWhole(file) : "";
      obstacle.clear(file);

      EXPECT_FALSE(firstTry);
      EXPECT_FALSE(secondTry);
      EXPECT_FALSE(thirdTry);
      EXPECT_TRUE(prefs.dirty());
      // front() on an empty vector would be undefined, but the streamed part is evaluated only
      // when the check fails, and then there is an entry.
      EXPECT_TRUE(temps.empty()) << temps.front();
      if (obstacle.oldFileStays) {
        EXPECT_EQ(keptFile, oldFile);
      }
      const auto lines = linesOf(diag.str());
      // Three failures, one line: a repeated failure is not reported again until a save has
      // succeeded.
      ASSERT_EQ(lines.size(), 1u) << diag.str();
      EXPECT_EQ(lines[0], "blocktoe: could not save preferences to " + file.string() + ": " +
                              obstacle.reason);

      ASSERT_TRUE(save(prefs)) << "the obstacle is gone";
      EXPECT_FALSE(prefs.dirty());
      std::ostringstream quiet;
      // Expects 3, the last value set while saving failed, and neither the 1 on disk before nor
      // the 2 of the first try.
      EXPECT_EQ(Preferences(file, quiet).getInt("counter", 0), 3);

      // After a success a new failure is news again.
      obstacle.put(file);
      prefs.setInt("counter", 4);
      EXPECT_FALSE(save(prefs));
      obstacle.clear(file);
      EXPECT_EQ(linesOf(diag.str()).size(), 2u) << diag.str();
    }
}

// Gives the id of a process that has certainly ended. waitpid() reaps it, since an unreaped child
// still counts as existing when a signal is sent to it. The child leaves through _exit() so that
// it neither flushes copies of the parent's buffers nor runs its exit handlers.
pid_t deadPid() {
  const pid_t pid = ::fork();
  if (pid == 0) ::_exit(0);
  ::waitpid(pid, nullptr, 0);
  return pid;
}

TEST(PrefsFile, OnlyTempFilesOfDeadSaversAreCleanedUp) {
  TempFolder folder;
  const fs::path file = folder.path() / "prefs.json";
  const std::string dead = "prefs.json.tmp-" + std::to_string(deadPid());
  // This process is alive and may be saving right now.
  const std::string live = "prefs.json.tmp-" + std::to_string(::getpid());
  // Shares the prefix, but what follows is no process id, so it may belong to someone else and
  // must stay.
  const std::string notOurs = "prefs.json.tmp-notes";
  for (const auto& name : {dead, live, notOurs}) writeWhole(folder.path() / name, "x");
  writeWhole(file, encodePrefsFile({{"a", 1}}));

  std::ostringstream diag;
  Preferences prefs(file, diag);
  EXPECT_EQ(prefs.getInt("a", 0), 1);
  // Loading alone does the cleaning; no save has run here. The dead saver's file is gone, while
  // the one with a live id and the one without an id remain.
  EXPECT_EQ(namesIn(folder.path()),
            (std::set<std::string>{"prefs.json", "prefs.json.lock", live, notOurs}));
}

// ---------------------------------------------------------------------------------------------
// A kill at any moment

const std::string kKillPadding(1024, 'k');

// Runs in the forked child: counts up from the saved counter, saving each step and
// acknowledging only what save() reported as written. Never returns; the parent kills it.
[[noreturn]] void saveCountingUp(const fs::path& file, int ackFd) {
  std::ostringstream quiet;
  Preferences prefs(file, quiet);
  // A bigger file widens the window in which the kill lands inside a write.
  prefs.setText("padding", kKillPadding);
  // Carries on from the saved counter, so the numbers keep rising across the rounds and an older
  // file would be noticed.
  for (std::int32_t n = prefs.getInt("counter", 0) + 1;; ++n) {
    prefs.setInt("counter", n);
    // The order is the whole point: the number goes to the pipe after save() has returned true.
    // Sent earlier, it would promise a value that a kill could still lose. A failed save is
    // skipped without an acknowledgement, and a failed write ends the child.
    if (prefs.save() && ::write(ackFd, &n, sizeof n) != sizeof n) ::_exit(1);
  }
}

class Child {
 public:
  explicit Child(pid_t pid) : pid_(pid) {}
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;
  // A failed assertion returns from the test early, and without this the child would go on saving
  // forever.
  ~Child() { kill(); }
  void kill() {
    // Makes a second call harmless, as after the explicit kill in the test. The guard must stay:
    // passing -1 to the system's kill() would signal every process this one may signal.
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }

 private:
  pid_t pid_;
};

// Acknowledgements are 4-byte writes, which a pipe delivers whole.
class Acks {
 public:
  explicit Acks(int fd) : fd_(fd) {}
  Acks(const Acks&) = delete;
  Acks& operator=(const Acks&) = delete;
  ~Acks() { ::close(fd_); }

  // Blocks until at least one arrives or the writer is gone.
  void readSome() { take(::read(fd_, buffer_, sizeof buffer_)); }
  // Ends when the pipe reports end of file, which needs all write ends closed. The parent has to
  // close its own copy and the child has to be dead, or this would block or keep reading.
  void readToEnd() {
    while (take(::read(fd_, buffer_, sizeof buffer_))) {
    }
  }
  int count() const { return count_; }
  std::int32_t last() const { return last_; }

 private:
  // Returns false on end of file or an error, which stops readToEnd().
  bool take(ssize_t got) {
    if (got <= 0) return false;
    pending_.append(buffer_, static_cast<std::size_t>(got));
    // A read may stop at any byte, so an incomplete number waits in pending_ for the next one.
    // With 10 bytes pending, two numbers are taken and 2 bytes stay.
    while (pending_.size() >= sizeof last_) {
      std::memcpy(&last_, pending_.data(), sizeof last_);
      pending_.erase(0, sizeof last_);
      ++count_;
    }
    return true;
  }

  int fd_;
  char buffer_[4096];
  std::string pending_;
  int count_ = 0;
  // Starts at 0, which does not tell whether anything arrived; count() does.
  std::int32_t last_ = 0;
};

TEST(PrefsKill, AKilledSaverNeverLosesAnAcknowledgedValue) {
  TempFolder folder;
  const fs::path file = folder.path() / "prefs.json";
  std::mt19937 random(20251223);
  std::uniform_int_distribution<int> delayMicros(0, 2000);
  std::int32_t floor = 0;  // the counter the file held after the previous round

  for (int round = 0; round < 60; ++round) {
    const auto delay = std::chrono::microseconds(delayMicros(random));
    SCOPED_TRACE("round " + std::to_string(round) + ", killed " + std::to_string(delay.count()) +
                 " us after the first acknowledgement");
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      ::close(fds[0]);
      // Does not return, so the child cannot run on into the parent's checks below.
      saveCountingUp(file, fds[1]);
    }
    ::close(fds[1]);
    // From here on the child and the read end have owners, so the assertions that follow may leave
    // the round without leaking either.
    Child child(pid);
    Acks acks(fds[0]);

    // Waiting for the first acknowledgement puts the kill among the saves, not the start-up.
    acks.readSome();
    ASSERT_GT(acks.count(), 0) << "the child never saved";
    std::this_thread::sleep_for(delay);
    // Kill first, then drain: reading to the end would not finish while the child is alive.
    // Numbers already in the pipe outlive their sender and still count.
    child.kill();
    acks.readToEnd();

    std::ostringstream diag;
    // Destroyed at the end of the round, which releases the save before the next child opens it.
    Preferences after(file, diag);
    EXPECT_EQ(diag.str(), "") << "the file must load cleanly";
    const std::int32_t counter = after.getInt("counter", -1);
    // If the last acknowledged number is 41, the file may hold 41, or 42 when the kill fell
    // between a finished save and its acknowledgement. Holding 40 would mean a lost save, and 43
    // cannot occur, as the child does not go on before acknowledging 42.
    EXPECT_GE(counter, acks.last()) << "an acknowledged save was lost";
    EXPECT_GE(counter, floor);
    // At most the one save that finished before its acknowledgement could be sent.
    EXPECT_LE(counter, std::max(floor, acks.last()) + 1);
    // The counter alone could look right in a damaged file; the padding shows that the rest
    // arrived whole as well.
    EXPECT_EQ(after.getText("padding", ""), kKillPadding);
    floor = counter;
  }
  // Loading after each kill cleared the dead children's temp files.
  EXPECT_EQ(namesIn(folder.path()), (std::set<std::string>{"prefs.json", "prefs.json.lock"}));
}

}  // namespace
}  // namespace bt
