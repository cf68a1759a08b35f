#include "app/runtime.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "app/backends.h"
#include "app/probe_url.h"
#include "app/script_runner.h"
#include "app/user_folders.h"
#include "engine/core/engine.h"
#include "engine/prefs/preferences.h"
#include "engine/services/audio.h"
#include "engine/services/house_ads.h"
#include "engine/services/web.h"
#include "game/economy/house_advert_wording.h"
#include "game/game_content.h"
#include "game/scenes/scene_list.h"
#include "game/settings/pref_keys.h"
#include "game/settings/quality_levels.h"
#include "game/words/language_choice.h"

namespace bt {

namespace {

std::filesystem::path defaultPrefsFile() {
  const std::filesystem::path folder = userDataFolder();
  return folder.empty() ? "blocktoe-prefs.json" : folder / "prefs.json";
}

}  // namespace

std::unique_ptr<Preferences> openSave(const Options& options, std::ostream& err) {
  const std::filesystem::path file =
      options.prefs ? std::filesystem::path(*options.prefs) : defaultPrefsFile();
  return std::make_unique<Preferences>(file, err);
}

Runtime::Runtime(const Options& options, std::unique_ptr<Platform> platform, std::ostream& out,
                 std::ostream& err, std::unique_ptr<Preferences> save)
    : options_(options),
      err_(err),
      platform_(std::move(platform)),
      engine_(std::make_unique<Engine>(EngineConfig{&out, &err, options.seed.value_or(0)})) {
  engine_->setPreferences(save ? std::move(save) : openSave(options, err));
  // The engine takes 0 for "no seed given"; a run asked for with --seed 0 must repeat as well.
  if (options.seed) engine_->random().seed(*options.seed);
  // A player's quality choice survives a restart; --quality overrides it for this run. A first
  // run on a device with a level of its own takes it as if the player had chosen it, so the
  // settings show it too; the default needs no saving.
  if (const int level = firstRunLevel(platform_->deviceClass());
      level != kDefaultQualityLevel && !engine_->prefs().has(keys::kDefQual))
    engine_->prefs().setInt(keys::kDefQual, level);
  chooseFirstLanguage();
  speakLanguage(*engine_, state_, options.lang.value_or(savedLanguage(*engine_)));
  offerGameContent(*engine_);
  engine_->quality().setLevel(
      options.quality.value_or(engine_->prefs().getInt(keys::kDefQual, kDefaultQualityLevel)));
  // Saved once the player has chosen; until then what the system asks for. --reduced-motion
  // holds it on for this run, as --quality holds a level.
  engine_->motion().reduced =
      options.reducedMotion ||
      engine_->prefs().getInt(keys::kReducedMotion, platform_->prefersReducedMotion() ? 1 : 0) != 0;
  provideServices();
  engine_->setScreenSize(platform_->screenSize());
  engine_->setSafeInsets(options_.safeArea.value_or(platform_->safeInsets()));
  engine_->setPresenter(platform_->presenter());
  if (auto voice = platform_->voice()) {
    engine_->announcer().setVoice(std::move(voice));
  } else if (options.announce) {
    engine_->announcer().setVoice(
        [&err](std::string_view line) { err << "blocktoe: says: " << line << std::endl; });
  }
  state_.probeUrl = resolveProbeUrl(options, std::getenv("BLOCKTOE_PROBE_URL"));
  engine_->setSceneList(makeSceneList(state_));
}

// A first run takes the system's language where the labels are drawn in it, as if the player had
// chosen it, so the settings show it too.
void Runtime::chooseFirstLanguage() {
  if (engine_->prefs().has(keys::kLanguage)) return;
  if (const auto language = firstOfOurs(platform_->preferredLanguages()))
    engine_->prefs().setText(keys::kLanguage, std::string(infoOf(*language).code));
}

// The platform's sound when it has a device, else the silent one; its vibration where it has
// one; our own adverts; the web.
void Runtime::provideServices() {
  auto audio = platform_->makeAudio();
  engine_->setAudio(audio ? std::move(audio) : std::make_unique<RecordingAudio>());
  engine_->setHaptics(platform_->makeHaptics());
  engine_->setAds(std::make_unique<HouseAds>(*engine_, !options_.noAdFill, kHouseAdWording));
  engine_->setWeb(std::make_unique<WebService>(*engine_));
}

EngineAccess& Runtime::access() { return *engine_; }

Runtime::~Runtime() { engine_->savePreferences(); }

bool Runtime::begin(const std::string& sceneName) {
  if (!engine_->sceneIndex(sceneName)) {
    err_ << "blocktoe: no scene named '" << sceneName << "'\n";
    return false;
  }
  engine_->loadScene(sceneName);
  engine_->applySceneRequest();
  return true;
}

bool Runtime::step() {
  if (finished_) return false;
  if (!platform_->pollEvents(*engine_)) {
    finished_ = true;
    return false;
  }
  engine_->setScreenSize(platform_->screenSize());
  engine_->setSafeInsets(options_.safeArea.value_or(platform_->safeInsets()));
  engine_->frame(platform_->frameSeconds(*engine_));
  ++frames_;
  if (engine_->quitRequested() || (options_.frames && frames_ >= *options_.frames))
    finished_ = true;
  return !finished_;
}

namespace {

// Points `script` at the run's script (null when it has none); false, said on `err`, when the
// file cannot be read.
bool openScript(const Options& o, std::istream& in, std::ifstream& file, std::istream*& script,
                std::ostream& err) {
  script = nullptr;
  if (!o.script) return true;
  if (*o.script == "-") {
    script = &in;
    return true;
  }
  // A folder opens like a file and reads as empty: the run would pass having played nothing.
  std::error_code ec;
  if (std::filesystem::is_directory(*o.script, ec)) {
    err << "blocktoe: the script " << *o.script << " is a folder, not a file\n";
    return false;
  }
  file.open(*o.script);
  if (!file) {
    err << "blocktoe: cannot read script " << *o.script << "\n";
    return false;
  }
  script = &file;
  return true;
}

}  // namespace

int runBlocktoe(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                std::ostream& err, Ending ending) {
  const ParsedOptions parsed = parseOptions(args);
  if (!parsed.error.empty()) {
    err << "blocktoe: " << parsed.error << "\n" << kUsage;
    return 2;
  }
  const Options& o = parsed.options;
  if (o.help) {
    out << kUsage;
    return 0;
  }
  if (o.version) {
    out << "blocktoe " << BLOCKTOE_VERSION << "\n";
    return 0;
  }
  const bool headless = o.runsHeadless();
  if (headless && !o.script && !o.frames) {
    err << "blocktoe: --headless needs --script FILE or --frames N\n";
    return 2;
  }
  if (o.screenshot && headless) {
    err << "blocktoe: --screenshot needs a window; with no display run it as "
           "SDL_VIDEODRIVER=offscreen blocktoe --window ...\n";
    return 2;
  }
  std::ifstream scriptFile;
  std::istream* script = nullptr;
  if (!openScript(o, in, scriptFile, script, err)) return 2;

  // Before any window opens: a second copy on the same save would throw away whichever copy's
  // progress was saved first, so it does not start at all.
  auto save = openSave(o, err);
  if (save->heldElsewhere()) {
    err << "blocktoe: another copy of the game is already playing on " << save->file().string()
        << "; close it first, or give this one a file of its own with --prefs FILE\n";
    return 1;
  }
  std::string why;
  auto platform = makePlatform(headless ? BackendKind::Headless : BackendKind::Window, o, why);
  if (!platform) {
    err << "blocktoe: cannot open a window: " << why << "\n";
    return 1;
  }

  Runtime runtime(o, std::move(platform), out, err, std::move(save));
  if (!runtime.begin(o.scene.value_or("Menu"))) return 2;
  int status = 0;
  if (script) {
    status = ScriptRunner(runtime, out, err).run(*script);
  } else {
    while (runtime.pacedStep()) {
    }
  }
  if (o.screenshot && !runtime.platform().screenshot(*o.screenshot)) {
    err << "blocktoe: could not write the screenshot " << *o.screenshot << "\n";
    if (status == 0) status = 1;
  }
  // The save is written, synced and renamed before anything else goes (an exit at any moment
  // after this loses nothing), and the game's last lines are out.
  runtime.engine().savePreferences();
  out.flush();
  err.flush();
  if (ending == Ending::LeaveToSystem) {
    std::fflush(nullptr);
    std::_Exit(status);
  }
  return status;
}

}  // namespace bt
