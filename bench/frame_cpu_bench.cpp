// The CPU a frame of arena 1 costs the whole process, every thread of it (the software
// rasteriser's included): a run of 301 frames less a run of 1, over 300. The peer is another
// engine's scene of nine cubes, a camera and a directional light, measured the same way, when
// its Debian package (godot3) and an X display (xvfb-run) are there; otherwise the game's own
// figure is given alone, and the label says why.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "process_run.h"
#include "support/temp_folder.h"
#include "window_run.h"

namespace {

constexpr int kFrames = 300;
constexpr const char* kPeerProgram = "/usr/bin/godot3";

// The peer's project: nine cubes in a three-by-three wall facing the camera, lit by the sun,
// and a script that quits after `frames` frames.
void writePeerProject(const std::filesystem::path& folder, int frames) {
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "project.godot") << "config_version=4\n"
                                             "[application]\n"
                                             "run/main_scene=\"res://main.tscn\"\n"
                                             "[display]\n"
                                             "window/size/width=540\n"
                                             "window/size/height=960\n"
                                             "window/vsync/use_vsync=false\n";
  std::ofstream(folder / "count.gd") << "extends Spatial\n"
                                        "var frames = 0\n"
                                        "func _process(_delta):\n"
                                        "\tframes += 1\n"
                                        "\tif frames >= "
                                     << frames << ":\n\t\tget_tree().quit()\n";
  std::ofstream scene(folder / "main.tscn");
  scene << "[gd_scene load_steps=3 format=2]\n"
           "[ext_resource path=\"res://count.gd\" type=\"Script\" id=1]\n"
           "[sub_resource type=\"CubeMesh\" id=1]\n"
           "[node name=\"Main\" type=\"Spatial\"]\n"
           "script = ExtResource( 1 )\n"
           "[node name=\"Camera\" type=\"Camera\" parent=\".\"]\n"
           "transform = Transform( 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 14 )\n"
           "current = true\n"
           "[node name=\"Sun\" type=\"DirectionalLight\" parent=\".\"]\n"
           "transform = Transform( 1, 0, 0, 0, 0.8, 0.6, 0, -0.6, 0.8, 0, 0, 0 )\n";
  for (int k = 0; k < 9; ++k)
    scene << "[node name=\"Cube" << k << "\" type=\"MeshInstance\" parent=\".\"]\n"
          << "transform = Transform( 1, 0, 0, 0, 1, 0, 0, 0, 1, " << (k % 3 - 1) * 3 << ", "
          << (k / 3 - 1) * 3 << ", 0 )\n"
          << "mesh = SubResource( 1 )\n";
}

// Why the peer cannot be had here, or nothing when it can.
std::optional<std::string> peerMissing() {
  if (access(kPeerProgram, X_OK) != 0) return "no godot3 peer: install Debian's godot3";
  const char* display = std::getenv("DISPLAY");
  if (!display || !*display) return "no godot3 peer: it needs an X display (run under xvfb-run)";
  return std::nullopt;
}

std::vector<std::string> peerRun(const std::filesystem::path& project) {
  return {kPeerProgram,     "--path", project.string(), "--disable-vsync",
          "--audio-driver", "Dummy",  "--resolution",   "540x960"};
}

struct FrameTarget {
  int quality;
  double ratio;  // the game's frame over the peer's, at most
};
constexpr FrameTarget kFrameTargets[] = {{2, 0.5}, {4, 1.0}};

void BM_ArenaFrameCpu(benchmark::State& state) {
  const FrameTarget& target = kFrameTargets[state.range(0)];
  const std::optional<std::string> missing = peerMissing();
  // The peer draws into an X window, so the game does too when the peer runs.
  const std::vector<std::string> env =
      missing ? std::vector<std::string>{"SDL_VIDEODRIVER=offscreen", "ALSOFT_DRIVERS=null"}
              : std::vector<std::string>{"SDL_VIDEODRIVER=x11", "ALSOFT_DRIVERS=null"};
  const bt::test::TempFolder folder("frame-bench");
  writePeerProject(folder / "one", 1);
  writePeerProject(folder / "many", kFrames + 1);
  const auto perFrame = [](const ProcessCost& one, const ProcessCost& many) {
    return (many.cpuSeconds - one.cpuSeconds) / kFrames;
  };
  const auto game = [&](int frames) {
    const bt::test::TempFolder save("frame-bench-save");
    return runProcess(gameRun(save / "prefs.json", "Level_01", target.quality, frames), env);
  };
  std::vector<double> ours, peers;
  for (auto _ : state) {
    const ProcessCost one = game(1), many = game(kFrames + 1);
    if (!one.ok || !many.ok) {
      state.SkipWithError("the game could not open a window");
      return;
    }
    ours.push_back(perFrame(one, many));
    state.SetIterationTime(many.seconds);
    if (missing) continue;
    const ProcessCost peerOne = runProcess(peerRun(folder / "one"));
    const ProcessCost peerMany = runProcess(peerRun(folder / "many"));
    if (peerOne.ok && peerMany.ok) peers.push_back(perFrame(peerOne, peerMany));
  }
  state.counters["quality"] = target.quality;
  state.counters["game_cpu_ms"] = median(ours) * 1000;
  state.counters["target_ratio"] = target.ratio;
  if (peers.empty()) {
    state.SetLabel(missing.value_or("no godot3 peer: it did not run here"));
    return;
  }
  state.counters["peer_cpu_ms"] = median(peers) * 1000;
  state.counters["ratio"] = median(ours) / median(peers);
}
BENCHMARK(BM_ArenaFrameCpu)
    ->DenseRange(0, 1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseManualTime();

}  // namespace
