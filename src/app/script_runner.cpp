#include "app/script_runner.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <sstream>
#include <type_traits>

#include "app/json_line.h"
#include "app/runtime.h"
#include "engine/core/components.h"
#include "engine/physics/raycast.h"
#include "engine/prefs/preferences.h"
#include "engine/ui/widgets.h"
#include "game/match/arena_table.h"

namespace bt {

namespace {

std::vector<std::string> splitWords(const std::string& line) {
  std::vector<std::string> words;
  std::istringstream in(line.substr(0, line.find('#')));
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

template <class T>
bool parse(const std::string& text, T& value) {
  const auto* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || ptr != end) return false;
  // "inf" and "nan" parse as numbers, but a wait of forever hangs the run and a NaN pixel means
  // nothing on a screen.
  if constexpr (std::is_floating_point_v<T>) return std::isfinite(value);
  return true;
}

struct Command {
  std::string_view name;
  std::size_t arguments;
  std::string_view usage;
};

constexpr Command kCommands[] = {
    {"frames", 1, "frames N"},
    {"wait", 1, "wait SECONDS"},
    {"tap", 2, "tap ROW COLUMN"},
    {"point", 2, "point X Y"},
    {"drag", 5, "drag X1 Y1 X2 Y2 SECONDS"},
    {"click", 1, "click NAME"},
    {"call", 2, "call NAME OPERATION"},
    {"load", 1, "load NAME"},
    {"sync", 0, "sync"},
    {"print", 1, "print scene|board|prefs|object NAME"},
};

// The arena of the open scene: an arena or its winner screen.
int arenaOfScene(const std::string& scene) {
  for (const ArenaRules& a : kArenas)
    if (a.scene == scene || a.winnerScene == scene) return a.number;
  return 0;
}

}  // namespace

int ScriptRunner::run(std::istream& script) {
  int lineNumber = 0;
  for (std::string line; std::getline(script, line);) {
    ++lineNumber;
    const auto words = splitWords(line);
    if (words.empty()) continue;
    const std::string error = execute(words);
    out_.flush();
    if (!error.empty()) {
      err_ << "blocktoe: script line " << lineNumber << ": " << error << "\n";
      return 2;
    }
    if (runtime_.finished()) break;
  }
  return 0;
}

std::string ScriptRunner::execute(const std::vector<std::string>& words) {
  const std::string& name = words[0];
  const Command* command = nullptr;
  for (const Command& c : kCommands)
    if (c.name == name) command = &c;
  if (!command) return "unknown command '" + name + "'";
  const bool printObject = name == "print" && words.size() == 3 && words[1] == "object";
  if (words.size() - 1 != command->arguments && !printObject)
    return "expected '" + std::string(command->usage) + "'";
  const std::string bad = "bad number in '" + std::string(command->usage) + "'";

  if (name == "frames") {
    long n = 0;
    return parse(words[1], n) && n >= 0 ? frames(n) : bad;
  }
  if (name == "wait") {
    double s = 0;
    return parse(words[1], s) && s >= 0 ? waitSeconds(s) : bad;
  }
  if (name == "tap") {
    int r = 0, c = 0;
    if (!parse(words[1], r) || !parse(words[2], c) || r < 1 || r > 3 || c < 1 || c > 3)
      return "tap needs a row and a column from 1 to 3";
    return tap(r, c);
  }
  if (name == "point") {
    float x = 0, y = 0;
    return parse(words[1], x) && parse(words[2], y) ? pressAndRelease(x, y) : bad;
  }
  if (name == "drag") {
    float v[4];
    double s = 0;
    for (int k = 0; k < 4; ++k)
      if (!parse(words[static_cast<std::size_t>(k + 1)], v[k])) return bad;
    if (!parse(words[5], s) || s < 0) return bad;
    return drag(v[0], v[1], v[2], v[3], s);
  }
  if (name == "click") return click(words[1]);
  if (name == "call") return call(words[1], words[2]);
  if (name == "load") return load(words[1]);
  if (name == "sync") return sync();
  return print(words);
}

std::string ScriptRunner::frames(long n) {
  for (long k = 0; k < n && runtime_.step(); ++k) {
  }
  return {};
}

std::string ScriptRunner::waitSeconds(double seconds) {
  Engine& e = runtime_.engine();
  const double until = e.time().realNow() + seconds - 1e-9;
  while (e.time().realNow() < until && runtime_.step()) {
  }
  return {};
}

std::string ScriptRunner::pressAndRelease(float x, float y) {
  Platform& p = runtime_.platform();
  p.injectPointer(PointerPhase::Down, {x, y});
  runtime_.step();
  p.injectPointer(PointerPhase::Up, {x, y});
  runtime_.step();
  return {};
}

std::string ScriptRunner::tap(int row, int column) {
  Engine& e = runtime_.engine();
  const std::string cell = "a" + std::to_string(row) + std::to_string(column);
  Object* block = e.find(cell, true);
  if (!block)
    return "tap " + std::to_string(row) + " " + std::to_string(column) + ": no cell " + cell +
           " in scene " + e.scene().name();
  const Camera* camera = e.mainCamera();
  if (!camera) return "tap: the scene has no main camera";
  const auto pixel =
      worldToScreenPoint(*camera, block->transform().worldPosition(), e.screenSize());
  if (!pixel) return "tap: cell " + cell + " is behind the camera";
  return pressAndRelease(pixel->x, pixel->y);
}

std::string ScriptRunner::drag(float x1, float y1, float x2, float y2, double seconds) {
  Platform& p = runtime_.platform();
  Engine& e = runtime_.engine();
  p.injectPointer(PointerPhase::Down, {x1, y1});
  runtime_.step();
  const double start = e.time().realNow();
  while (!runtime_.finished()) {
    const double t = seconds > 0 ? std::min(1.0, (e.time().realNow() - start) / seconds) : 1.0;
    const auto k = static_cast<float>(t);
    p.injectPointer(PointerPhase::Move, {x1 + (x2 - x1) * k, y1 + (y2 - y1) * k});
    runtime_.step();
    if (t >= 1.0) break;
  }
  p.injectPointer(PointerPhase::Up, {x2, y2});
  runtime_.step();
  return {};
}

std::string ScriptRunner::click(const std::string& name) {
  Engine& e = runtime_.engine();
  Object* o = e.find(name, true);
  if (!o) return "click: no object '" + name + "' in scene " + e.scene().name();
  if (!o->activeInHierarchy()) return "click: '" + name + "' is inactive";
  auto* button = o->get<Button>();
  if (!button) return "click: '" + name + "' is not a control";
  button->click();
  settle();
  return {};
}

std::string ScriptRunner::call(const std::string& name, const std::string& operation) {
  Engine& e = runtime_.engine();
  Object* o = e.find(name, true);
  if (!o) return "call: no object '" + name + "' in scene " + e.scene().name();
  for (const auto& c : o->components())
    if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b->call(operation)) {
      settle();
      return {};
    }
  return "call: no behaviour of '" + name + "' has an operation " + operation;
}

std::string ScriptRunner::load(const std::string& name) {
  Engine& e = runtime_.engine();
  if (!e.loadScene(name)) return "load: no scene named '" + name + "'";
  settle();
  return {};
}

std::string ScriptRunner::sync() {
  Engine& e = runtime_.engine();
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (e.backgroundOperations() > 0 && std::chrono::steady_clock::now() < deadline &&
         runtime_.step()) {
  }
  if (e.backgroundOperations() > 0) return "sync: background work still running after 20 seconds";
  return {};
}

void ScriptRunner::settle() { runtime_.engine().settle(); }

std::string ScriptRunner::print(const std::vector<std::string>& words) {
  Engine& e = runtime_.engine();
  const std::string& what = words[1];
  if (what == "scene") {
    out_ << "# scene "
         << JsonLine()
                .field("name", e.scene().name())
                .field("index", e.scene().index())
                .field("timeScale", e.time().timeScale())
                .field("quality", e.quality().level)
                .str()
         << "\n";
    return {};
  }
  if (what == "prefs") {
    out_ << "# prefs " << e.prefs().toJson() << "\n";
    return {};
  }
  if (what == "board") {
    const int arena = arenaOfScene(e.scene().name());
    if (!arena) return "print board: scene " + e.scene().name() + " is not an arena";
    const BoardRecord& b = runtime_.state().board(arena);
    std::string cells(9, '.');
    for (std::size_t k = 0; k < cells.size(); ++k)
      cells[k] = b.xb[k] ? 'X' : b.cb[k] ? 'O' : b.xpc[k] ? 'C' : '.';
    out_ << "# board "
         << JsonLine()
                .field("arena", arena)
                .field("i", b.i)
                .field("scoreX", b.scoreX)
                .field("scoreO", b.scoreO)
                .field("startcpufirst", b.startcpufirst)
                .field("prima", b.prima)
                .field("cells", cells)
                .str()
         << "\n";
    return {};
  }
  if (what == "object" && words.size() == 3) {
    Object* o = e.find(words[2], true);
    if (!o) return "print object: no object '" + words[2] + "' in scene " + e.scene().name();
    JsonLine line;
    line.field("name", o->name())
        .field("active", o->activeInHierarchy())
        .field("local", o->transform().localPosition())
        .field("scale", o->transform().localScale());
    if (const auto* text = o->get<Text>())
      line.field("text", text->text);
    else
      line.null("text");
    out_ << "# object " << line.str() << "\n";
    return {};
  }
  return "expected 'print scene|board|prefs|object NAME'";
}

}  // namespace bt
