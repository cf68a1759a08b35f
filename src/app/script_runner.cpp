#include "app/script_runner.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <span>
#include <sstream>
#include <unordered_map>

#include "app/json_line.h"
#include "app/runtime.h"
#include "app/script_lines.h"
#include "engine/core/camera.h"
#include "engine/core/engine.h"
#include "engine/core/number_text.h"
#include "engine/core/presenter.h"
#include "engine/physics/raycast.h"
#include "engine/prefs/preferences.h"
#include "engine/ui/layout.h"
#include "engine/ui/ui_input.h"
#include "engine/ui/widgets.h"
#include "game/arenas/catalogue.h"

namespace bt {

namespace {

std::vector<std::string> splitWords(const std::string& line) {
  std::vector<std::string> words;
  // With no '#', find gives npos and the whole line is kept. The cut ignores word boundaries:
  // "load a#b" yields "load" and "a".
  std::istringstream in(line.substr(0, line.find('#')));
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

bool parse(const std::string& text, float& value) {
  const auto read = readFloat(text);
  // "inf" and "nan" read as numbers, but a NaN pixel means nothing on a screen.
  if (!read || !std::isfinite(*read)) return false;
  value = *read;
  return true;
}

bool parse(const std::string& text, double& value) {
  const auto read = readDouble(text);
  // A wait of forever hangs the run.
  if (!read || !std::isfinite(*read)) return false;
  value = *read;
  return true;
}

// Serves the integer types, as float and double prefer their own overloads. The whole text must be
// used up, so "3x" fails on ptr, and a number too big for T fails on ec.
template <class T>
bool parse(const std::string& text, T& value) {
  const auto* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  return ec == std::errc() && ptr == end;
}

// What a command's handler works with: the run, standard output, the words after the command's
// name, and its usage for the error messages.
struct Call {
  Runtime& runtime;
  std::ostream& out;
  std::span<const std::string> args;
  std::string_view usage;

  Engine& engine() const { return runtime.engine(); }
  std::string badNumber() const { return "bad number in '" + std::string(usage) + "'"; }
  std::string expected() const { return "expected '" + std::string(usage) + "'"; }
  // Cuts the usage at its first space, so each usage in kCommands must begin with the command's
  // name. "sync" has no space and comes back whole.
  std::string_view name() const { return usage.substr(0, usage.find(' ')); }
};

// A simulated day: far beyond any play a script needs, and a run asked for more would spin for
// hours before anyone noticed. Frames count at the usual 60 a second.
constexpr double kMostSeconds = 24 * 60 * 60;
// 5,184,000 frames.
constexpr long kMostFrames = 24 * 60 * 60 * 60;

// A duration or a count of the command from 0 to `most`; empty when `text` is one, else what is
// wrong with it.
template <class T>
std::string parseAmount(const Call& c, const std::string& text, T most, std::string_view unit,
                        T& value) {
  // Infinity and NaN are already refused by parse, so the two comparisons here see only ordinary
  // numbers. A count too large for its type fails here too, as a bad number and not as "at most".
  if (!parse(text, value) || value < 0) return c.badNumber();
  if (value > most) {
    std::ostringstream why;
    why << c.name() << ": at most " << most << " " << unit << " (a simulated day)";
    return why.str();
  }
  return {};
}

// Empty when the command ran; otherwise what was wrong with it.
using Handler = std::string (*)(const Call&);

// Lets what a command did between frames settle: destroys and a requested scene switch.
void settle(const Call& c) { c.engine().settle(); }

// Each phase gets a frame of its own, so the game can see the pointer held down before it is let
// go. The results of pacedStep can be ignored: a finished run refuses further steps, and
// ScriptRunner::run looks at finished() after the command.
std::string pressAndRelease(Runtime& runtime, Vec2 pixel) {
  Platform& p = runtime.platform();
  p.injectPointer(PointerPhase::Down, pixel);
  runtime.pacedStep();
  p.injectPointer(PointerPhase::Up, pixel);
  runtime.pacedStep();
  return {};
}

std::string frames(const Call& c) {
  long n = 0;
  if (std::string why = parseAmount(c, c.args[0], kMostFrames, "frames", n); !why.empty())
    return why;
  // The count is tested before stepping, so "frames 0" runs nothing, and a game that quits ends
  // the loop early without an error.
  for (long k = 0; k < n && c.runtime.pacedStep(); ++k) {
  }
  return {};
}

std::string waitSeconds(const Call& c) {
  double seconds = 0;
  if (std::string why = parseAmount(c, c.args[0], kMostSeconds, "seconds", seconds); !why.empty())
    return why;
  const Time& time = c.engine().time();
  // The small margin absorbs rounding in the summed frame times. At 60 frames a second, "wait 1"
  // could otherwise find the clock a hair under its target after 60 frames and run one more.
  const double until = time.realNow() + seconds - 1e-9;
  while (time.realNow() < until && c.runtime.pacedStep()) {
  }
  return {};
}

// Aims at the cell's place on the screen and presses there, so the tap takes the same road as a
// pointer press, unlike click.
std::string tap(const Call& c) {
  int row = 0, column = 0;
  if (!parse(c.args[0], row) || !parse(c.args[1], column) || row < 1 || row > 3 || column < 1 ||
      column > 3)
    return "tap needs a row and a column from 1 to 3";
  Engine& e = c.engine();
  // Row 2, column 3 gives "a23"; the range check above keeps each part to one digit.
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
  return pressAndRelease(c.runtime, *pixel);
}

std::string point(const Call& c) {
  float x = 0, y = 0;
  if (!parse(c.args[0], x) || !parse(c.args[1], y)) return c.badNumber();
  return pressAndRelease(c.runtime, {x, y});
}

// Presses at the start, moves once per frame along a straight line by the share of time gone, and
// releases at the end point.
std::string drag(const Call& c) {
  float v[4];
  double seconds = 0;
  for (std::size_t k = 0; k < 4; ++k)
    if (!parse(c.args[k], v[k])) return c.badNumber();
  if (std::string why = parseAmount(c, c.args[4], kMostSeconds, "seconds", seconds); !why.empty())
    return why;
  const Vec2 from{v[0], v[1]}, to{v[2], v[3]};
  Runtime& runtime = c.runtime;
  Platform& p = runtime.platform();
  p.injectPointer(PointerPhase::Down, from);
  runtime.pacedStep();
  // Taken after the press has had its frame, so the first Move has t = 0 and still lies at the
  // starting point.
  const double start = c.engine().time().realNow();
  while (!runtime.finished()) {
    // Zero seconds would divide by zero, so t is then 1 and a single Move goes straight to the
    // end. Otherwise min stops a late frame from overshooting: 0.6 s into a 0.5 s drag gives 1,
    // not 1.2. Halfway from x 100 to x 300, x is 200.
    const double t =
        seconds > 0 ? std::min(1.0, (c.engine().time().realNow() - start) / seconds) : 1.0;
    const auto k = static_cast<float>(t);
    p.injectPointer(PointerPhase::Move,
                    {from.x + (to.x - from.x) * k, from.y + (to.y - from.y) * k});
    runtime.pacedStep();
    // Tested after the step, so the Move that reaches the end point gets its own frame before the
    // release.
    if (t >= 1.0) break;
  }
  p.injectPointer(PointerPhase::Up, to);
  runtime.pacedStep();
  return {};
}

// A key goes in as the keyboard's would, pressed in one frame and let go in the next, as a tap
// is; "Shift+Tab" holds Shift.
std::string key(const Call& c) {
  std::string_view name = c.args[0];
  constexpr std::string_view kShift = "Shift+";
  const bool shift = name.starts_with(kShift);
  if (shift) name.remove_prefix(kShift.size());
  const auto k = keyNamed(name);
  if (!k)
    return "key: no key named '" + c.args[0] +
           "' (Tab Enter Space Escape Backspace Up Down Left Right W A S D 1-9 Keypad1-9, "
           "Shift+ before one)";
  Runtime& runtime = c.runtime;
  runtime.platform().injectKey(*k, shift);
  runtime.pacedStep();
  runtime.pacedStep();
  return {};
}

std::string click(const Call& c) {
  const std::string& name = c.args[0];
  Engine& e = c.engine();
  Object* o = e.find(name, true);
  if (!o) return "click: no object '" + name + "' in scene " + e.scene().name();
  if (!o->activeInHierarchy()) return "click: '" + name + "' is inactive";
  auto* button = o->get<Button>();
  if (!button) return "click: '" + name + "' is not a control";
  // Calls the control directly, with no pointer, camera or frame involved. The object must not be
  // used after settle, which may destroy it or switch the scene.
  button->click();
  settle(c);
  return {};
}

std::string call(const Call& c) {
  const std::string &name = c.args[0], &operation = c.args[1];
  Engine& e = c.engine();
  Object* o = e.find(name, true);
  if (!o) return "call: no object '" + name + "' in scene " + e.scene().name();
  // Behaviours are asked in component order and the first to accept the operation ends the search.
  // Returning straight after settle matters, since the object and the list being walked may be
  // gone by then.
  for (const auto& component : o->components())
    if (auto* b = dynamic_cast<Behaviour*>(component.get()); b && b->call(operation)) {
      settle(c);
      return {};
    }
  return "call: no behaviour of '" + name + "' has an operation " + operation;
}

std::string load(const Call& c) {
  const std::string& name = c.args[0];
  if (!c.engine().loadScene(name)) return "load: no scene named '" + name + "'";
  // Makes the requested switch happen now, so the next command already finds the new scene's
  // objects.
  settle(c);
  return {};
}

std::string sync(const Call& c) {
  Engine& e = c.engine();
  // Measured on the real clock, not the game's, because a simulated clock can run through 20
  // seconds in far less real time than the work needs.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (e.backgroundOperations() > 0 && std::chrono::steady_clock::now() < deadline &&
         c.runtime.pacedStep()) {
  }
  if (e.backgroundOperations() > 0) return "sync: background work still running after 20 seconds";
  return {};
}

// Several moments of one run, each in a picture of its own, without starting the game again.
std::string screenshot(const Call& c) {
  const std::string& file = c.args[0];
  if (!c.runtime.platform().screenshot(file))
    return "screenshot: could not write " + file +
           " (only a window run draws: --window, with SDL_VIDEODRIVER=offscreen when there is "
           "no display)";
  return {};
}

// The arena of the open scene: an arena or its winner screen.
int arenaOfScene(const std::string& scene) {
  for (const Arena& a : kArenas)
    if (a.rules.scene == scene || a.rules.winnerScene == scene) return a.rules.number;
  // Zero means no arena, which printBoard relies on.
  return 0;
}

std::string printScene(const Call& c) {
  Engine& e = c.engine();
  c.out << "# scene "
        << JsonLine()
               .field("name", e.scene().name())
               .field("index", e.scene().index())
               .field("timeScale", e.time().timeScale())
               .field("quality", e.quality().level)
               .str()
        << "\n";
  return {};
}

std::string printPrefs(const Call& c) {
  c.out << "# prefs " << c.engine().prefs().toJson() << "\n";
  return {};
}

std::string printBoard(const Call& c) {
  Engine& e = c.engine();
  const int arena = arenaOfScene(e.scene().name());
  if (!arena) return "print board: scene " + e.scene().name() + " is not an arena";
  const BoardRecord& b = c.runtime.state().board(arena);
  // Nine characters, one per cell, starting as dots. The tests below go in order, so xb wins over
  // cb and cb over xpc: xb set at 0 and cb at 4 print "X...O....".
  std::string cells(9, '.');
  for (std::size_t k = 0; k < cells.size(); ++k)
    cells[k] = b.xb[k] ? 'X' : b.cb[k] ? 'O' : b.xpc[k] ? 'C' : '.';
  c.out << "# board "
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

// The fields of one object's print line, in the order they are printed.
// Where a driver outside the program would touch the object: a UI element's rectangle
// [x,y,w,h] in window pixels, a 3D object's screen point [x,y]; null when it is on no screen.
std::string screenOf(const Engine& e, const Object& o) {
  auto n = [](float f) { return JsonLine::number(f); };
  // An element with a UiRect never falls back to the camera: without a rectangle it is null.
  // Corners (10,20) and (110,50) print as [10,20,100,30].
  if (o.get<UiRect>()) {
    const auto r = screenRectOf(o, e.screenFrame());
    if (!r) return "null";
    const Vec2 size = r->max - r->min;
    return "[" + n(r->min.x) + "," + n(r->min.y) + "," + n(size.x) + "," + n(size.y) + "]";
  }
  const Camera* camera = e.mainCamera();
  const auto p = camera ? worldToScreenPoint(*camera, o.transform().worldPosition(), e.screenSize())
                        : std::nullopt;
  return p ? "[" + n(p->x) + "," + n(p->y) + "]" : "null";
}

JsonLine objectLine(const Engine& e, const Object& o) {
  JsonLine line;
  line.field("name", o.name())
      .field("active", o.activeInHierarchy())
      .field("local", o.transform().localPosition())
      .field("scale", o.transform().localScale());
  // An object without a Text prints null, which keeps it apart from one whose text is empty.
  if (const auto* text = o.get<Text>())
    line.field("text", text->text);
  else
    line.null("text");
  // Added raw because screenOf already returns finished JSON, an array or null.
  line.raw("screen", screenOf(e, o));
  return line;
}

std::string printObject(const Call& c) {
  const std::string& name = c.args[1];
  Engine& e = c.engine();
  const Object* o = e.find(name, true);
  if (!o) return "print object: no object '" + name + "' in scene " + e.scene().name();
  c.out << "# object " << objectLine(e, *o).str() << "\n";
  return {};
}

// The object's name under its parent's, which tells the labels of two buttons apart.
std::string shortPath(const Object& o) {
  return o.parent() ? o.parent()->name() + "/" + o.name() : o.name();
}

int canvasOrderOf(const Object& o) {
  const Object* root = &o;
  while (root->parent()) root = root->parent();
  const auto* canvas = root->get<Canvas>();
  return canvas ? canvas->sortOrder : 0;
}

bool within(const Object* o, const Object& ancestor) {
  for (; o; o = o->parent())
    if (o == &ancestor) return true;
  return false;
}

// Whether what the pointer would reach at the middle of the label is drawn over it: a panel, or
// the dimming laid over a screen while a panel is open. Later objects draw over earlier ones
// within a canvas, and higher canvases over lower ones.
bool covered(Engine& e, const Object& label, Vec2 middle,
             const std::unordered_map<const Object*, int>& walk) {
  const Object* top = UiInput::elementAt(e, middle);
  if (!top || within(&label, *top)) return false;
  const int above = canvasOrderOf(*top), own = canvasOrderOf(label);
  return above > own || (above == own && walk.at(top) > walk.at(&label));
}

// Every label on the screen now, with what a picture of the frame needs to judge it: where it is
// in window pixels (where its letters were set in a window run, else its box), its colour as
// drawn (its opacity with every level above it), its size in reference pixels, and whether
// something is drawn over it.
std::string printTexts(const Call& c) {
  Engine& e = c.engine();
  Presenter* drawn = c.runtime.platform().presenter();
  auto n = [](float f) { return JsonLine::number(f); };
  std::unordered_map<const Object*, int> walk;
  e.forEachObject([&](const Object& o) { walk.emplace(&o, static_cast<int>(walk.size())); });
  std::string list;
  e.forEachObject([&](const Object& o) {
    const Text* text = o.get<Text>();
    if (!text || !o.activeInHierarchy()) return;
    // The game's own words, as the log and the screen reader have them, whatever the language.
    const std::string& shown = text->text;
    const float opacity = opacityOf(o) * text->color.a;
    const auto box = screenRectOf(o, e.screenFrame());
    if (shown.empty() || opacity <= 0 || !box) return;
    const auto letters = drawn ? drawn->lettersOf(o) : std::nullopt;
    const ScreenBox rect = letters ? *letters : ScreenBox{box->min, box->max};
    const Vec2 size = rect.max - rect.min;
    const Color k = text->color;
    JsonLine line;
    line.field("name", shortPath(o))
        .field("text", shown)
        .raw("rect",
             "[" + n(rect.min.x) + "," + n(rect.min.y) + "," + n(size.x) + "," + n(size.y) + "]")
        .raw("color", "[" + n(k.r) + "," + n(k.g) + "," + n(k.b) + "," + n(opacity) + "]")
        .field("size", text->fontSize)
        .field("outline", text->outline.width)
        .field("plate", text->plate.a > 0)
        .field("covered", covered(e, o, box->center(), walk));
    list += (list.empty() ? "" : ",") + line.str();
  });
  c.out << "# texts [" << list << "]\n";
  return {};
}

// What "print" prints, and how many words it takes after "print WHAT".
struct Print {
  std::string_view what;
  std::size_t arguments;
  Handler run;
};

constexpr Print kPrints[] = {
    {"scene", 0, printScene},   {"board", 0, printBoard}, {"prefs", 0, printPrefs},
    {"object", 1, printObject}, {"texts", 0, printTexts},
};

std::string print(const Call& c) {
  // The command table promises at least one word, so the subtraction cannot wrap. It also lets
  // "print scene x" through, and the exact count here turns that away with the usage.
  for (const Print& p : kPrints)
    if (p.what == c.args[0] && c.args.size() - 1 == p.arguments) return p.run(c);
  return c.expected();
}

struct Command {
  std::string_view name;
  std::size_t fewest, most;  // words after the name
  std::string_view usage;
  Handler run;
};

constexpr Command kCommands[] = {
    {"frames", 1, 1, "frames N", frames},
    {"wait", 1, 1, "wait SECONDS", waitSeconds},
    {"tap", 2, 2, "tap ROW COLUMN", tap},
    {"point", 2, 2, "point X Y", point},
    {"drag", 5, 5, "drag X1 Y1 X2 Y2 SECONDS", drag},
    {"click", 1, 1, "click NAME", click},
    {"key", 1, 1, "key NAME", key},
    {"call", 2, 2, "call NAME OPERATION", call},
    {"load", 1, 1, "load NAME", load},
    {"sync", 0, 0, "sync", sync},
    {"screenshot", 1, 1, "screenshot FILE", screenshot},
    {"print", 1, 2, "print scene|board|prefs|texts|object NAME", print},
};

const Command* findCommand(std::string_view name) {
  for (const Command& c : kCommands)
    if (c.name == name) return &c;
  return nullptr;
}

// Needs at least one word, which runLine ensures by returning early on blank and comment lines.
// The Call only views the words, so they must outlive the handler.
std::string execute(Runtime& runtime, std::ostream& out, const std::vector<std::string>& words) {
  const Command* command = findCommand(words[0]);
  if (!command) return "unknown command '" + words[0] + "'";
  const Call call{runtime, out, std::span(words).subspan(1), command->usage};
  if (call.args.size() < command->fewest || call.args.size() > command->most)
    return call.expected();
  return command->run(call);
}

}  // namespace

int ScriptRunner::run(std::istream& script) {
  int lineNumber = 0;
  std::string line;
  for (ScriptLine read; (read = readScriptLine(script, line)) != ScriptLine::kEnd;) {
    // Counts blank and comment lines too, so the number in an error matches the script file.
    ++lineNumber;
    const std::string error = read == ScriptLine::kTooLong
                                  ? "longer than " + std::to_string(kMostScriptLineBytes) + " bytes"
                                  : runLine(line);
    out_.flush();
    if (!error.empty()) {
      err_ << "blocktoe: script line " << lineNumber << ": " << readableCut(error) << "\n";
      return 2;
    }
    // Tested after the error, so a failing command gives 2 even if the game has also ended. After
    // a plain quit the remaining lines stay unread and the result is 0.
    if (runtime_.finished()) break;
  }
  return 0;
}

std::string ScriptRunner::runLine(const std::string& line) {
  const auto words = splitWords(line);
  if (words.empty()) return {};
  return execute(runtime_, out_, words);
}

}  // namespace bt
