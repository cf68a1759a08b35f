/*
 * Keeps program binaries in a temporary folder and checks when they may be read back. A key comes
 * from the two sources and the driver's name, keep() writes a file named after it, and find()
 * gives the binary or nothing. Tests that spoil the file or the folder expect find() to come back
 * empty rather than fail.
 */
#include "engine/render/program_cache.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "support/temp_folder.h"

namespace bt {
namespace {

namespace fs = std::filesystem;

class ProgramCacheTest : public testing::Test {
 protected:
  // The cache folder itself is not there yet, as on a first start.
  test::TempFolder folder_{"programs"};
  // Built from folder_, so it must stay declared after it: members are initialised in order of
  // declaration.
  const fs::path dir_ = folder_ / "shaders";
  ProgramBinary binary_{0x8740, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}};
};

TEST_F(ProgramCacheTest, GivesBackWhatItKeptForTheSameSourcesAndDriverOnly) {
  const ProgramCache cache(dir_, "Mesa llvmpipe 22.3");
  const std::string key = cache.key("vertex", "fragment");
  EXPECT_FALSE(cache.find(key));
  cache.keep(key, binary_);
  const auto found = cache.find(key);
  ASSERT_TRUE(found);
  EXPECT_EQ(found->format, binary_.format);
  EXPECT_EQ(found->bytes, binary_.bytes);

  EXPECT_NE(cache.key("fragment", "vertex"), key);
  // Both pairs join to "vertexfragment", so the key has to tell where one source ends.
  EXPECT_NE(cache.key("vertexf", "ragment"), key);
  // The file kept above is still in this folder, yet another driver name must miss it.
  const ProgramCache updated(dir_, "Mesa llvmpipe 23.0");
  EXPECT_FALSE(updated.find(updated.key("vertex", "fragment")));

  cache.forget(key);
  EXPECT_FALSE(cache.find(key));
}

TEST_F(ProgramCacheTest, WithoutAFolderKeepsNothing) {
  const ProgramCache off;
  EXPECT_FALSE(off.enabled());
  off.keep("k", binary_);
  EXPECT_FALSE(off.find("k"));
}

struct Damage {
  const char* name;
  std::function<void(std::string&)> apply;
};

// A file cut short by a crash, bit rot, a stranger's file under our name, or a length that lies
// must never reach the driver.
TEST_F(ProgramCacheTest, ADamagedFileReadsAsAbsent) {
  const Damage damages[] = {
      {"empty", [](std::string& f) { f.clear(); }},
      {"cut in the header", [](std::string& f) { f.resize(10); }},
      {"cut in the program", [](std::string& f) { f.pop_back(); }},
      {"trailing bytes", [](std::string& f) { f += "xx"; }},
      {"a flipped byte", [](std::string& f) { f.back() ^= 0x40; }},
      {"another magic", [](std::string& f) { f[0] = 'X'; }},
      {"a huge length", [](std::string& f) { f[12] = f[13] = f[14] = f[15] = '\xff'; }},
  };
  const ProgramCache cache(dir_, "driver");
  const std::string key = cache.key("v", "f");
  const fs::path file = dir_ / (key + ".bin");
  for (const Damage& d : damages) {
    // The last round left a damaged file, and the edits need a whole one: they index as far as
    // f[15].
    cache.keep(key, binary_);
    std::string bytes;
    {
      std::ifstream in(file, std::ios::binary);
      bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    d.apply(bytes);
    // The temporary stream closes at the end of this statement, so the bytes are written out
    // before find() reads them.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    EXPECT_FALSE(cache.find(key)) << d.name;
  }
}

TEST_F(ProgramCacheTest, AFolderThatCannotBeMadeCostsNothingButTheCache) {
  fs::create_directories(dir_);
  std::ofstream(dir_ / "a-file") << "not a folder";
  const ProgramCache cache(dir_ / "a-file" / "shaders", "driver");
  cache.keep("k", binary_);
  EXPECT_FALSE(cache.find("k"));
  // A folder takes the name that the file for "k" would have, so keep() can't put it there.
  fs::create_directories(dir_ / "taken" / "k.bin");
  const ProgramCache blocked(dir_ / "taken", "driver");
  blocked.keep("k", binary_);
  EXPECT_FALSE(blocked.find("k"));
  // The one entry allowed is the k.bin folder itself.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_ / "taken"), {}), 1)
      << "a temporary file was left";
}

}  // namespace
}  // namespace bt
