#pragma once
// The program in a real window on the off-screen video driver, and the pictures it writes: what
// the tests that look at the screen go through.
#include <gtest/gtest.h>
#include <stb/stb_image.h>
#include <sys/wait.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace bt::test {

struct Picture {
  int width = 0, height = 0;
  std::vector<unsigned char> rgba;

  static std::optional<Picture> load(const std::filesystem::path& png) {
    Picture pic;
    int channels = 0;
    unsigned char* data = stbi_load(png.string().c_str(), &pic.width, &pic.height, &channels, 4);
    if (!data) return std::nullopt;
    pic.rgba.assign(data, data + std::size_t(pic.width) * std::size_t(pic.height) * 4);
    stbi_image_free(data);
    return pic;
  }
  // Red, green and blue from 0 to 1.
  std::array<float, 3> at(int x, int y) const {
    const unsigned char* p = &rgba[(std::size_t(y) * std::size_t(width) + std::size_t(x)) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f};
  }
};

struct WindowRun {
  int status = -1;
  std::string err;
  bool noWindowHere() const {
    return status == 1 && err.find("cannot open a window") != std::string::npos;
  }
};

// Runs `script` in a window with `args` after the usual ones (no network check, preferences
// and shader cache in `dir`).
inline WindowRun runInWindow(const std::filesystem::path& dir, const std::vector<std::string>& args,
                             const std::string& script) {
  const std::filesystem::path scriptFile = dir / "script.txt", err = dir / "stderr.txt";
  std::ofstream(scriptFile) << script;
  std::ostringstream command;
  command << "env SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null "
          << "XDG_CACHE_HOME='" << (dir / "cache").string() << "' '" << BLOCKTOE_BINARY
          << "' --window --probe-url '' --prefs '" << (dir / "prefs.json").string() << "'";
  for (const std::string& a : args) command << " '" << a << "'";
  command << " --script '" << scriptFile.string() << "' >/dev/null 2>'" << err.string() << "'";
  WindowRun run;
  const int raw = std::system(command.str().c_str());
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  std::ifstream in(err);
  run.err.assign(std::istreambuf_iterator<char>(in), {});
  return run;
}

}  // namespace bt::test
