/*
 * Counts wins, losses and draws against the computer, in shared state and in the preferences, and
 * pays coins for them. Each frame update() copies the win count and the current winner from the
 * preferences, and UpdateValue() acts on that copy, so the winner must be stored and an update()
 * must pass before it is called. Enough losses or draws lead to consolation(), which pays out and
 * starts that count again.
 */
#include "game/results/AdsLogic.h"

#include "engine/core/engine_access.h"
#include "engine/prefs/preferences.h"
#include "engine/services/ads.h"
#include "game/economy/CoinManager.h"
#include "game/economy/general_number.h"
#include "game/settings/pref_keys.h"

namespace bt {

namespace {
constexpr int kAgainstCpu = 1;
}  // namespace

std::span<const Operation> AdsLogic::operations() const {
  static constexpr Operation kOps[] = {
      op<&AdsLogic::UpdateValue>("UpdateValue"),
      op<&AdsLogic::StartADSForLose>("StartADSForLose"),
      op<&AdsLogic::StartADSForDraw>("StartADSForDraw"),
      op<&AdsLogic::StartADSforEarnMoney>("StartADSforEarnMoney"),
  };
  return kOps;
}

void AdsLogic::start() {
  AdCounters& c = state_.ads;
  Log& log = engine().log();
  log.line("Win Ads Count: " + generalNumber(c.winADS));
  log.line("Lose Ads Count: " + generalNumber(c.loseADS));
  log.line("Draw Ads Count: " + generalNumber(c.drawADS));
  c.drawADS = engine().prefs().getFloat(keys::kDrawCount, 0);
  c.loseADS = engine().prefs().getFloat(keys::kLoseCount, 0);
}

void AdsLogic::update() {
  state_.ads.winADS = engine().prefs().getFloat(keys::kWinCount, 0);
  ResultWinner = engine().prefs().getText(keys::kCurrentWinner, "");
}

void AdsLogic::UpdateValue() {
  if (state_.settings.gameMode != kAgainstCpu) return;
  AdCounters& c = state_.ads;
  Preferences& prefs = engine().prefs();
  Log& log = engine().log();
  if (ResultWinner == "Cross Winner") {
    c.winADS += increaseby1;
    log.line("gamemode 1 e cross winner");
    // Needed for the win to last: update() reloads this count from the preferences every frame and
    // would otherwise undo the increment.
    prefs.setFloat(keys::kWinCount, c.winADS);
    log.line("Win Ads Count: " + generalNumber(c.winADS));
    addCoins(engine(), state_, increaseby10);
  } else if (ResultWinner == "Ai Winner") {
    c.loseADS += increaseby1;
    log.line("Lose Ads Count: " + generalNumber(c.loseADS));
    prefs.setFloat(keys::kLoseCount, c.loseADS);
    log.line("Lose Ads Count: " + generalNumber(c.loseADS));
    // Comes after the save, because reaching the threshold resets the count to 0 in memory and in
    // the preferences; saving afterwards could bring a stale count back.
    if (c.loseADS >= kLossesPerAdvert) StartADSForLose();
  } else if (ResultWinner == "Draw") {
    c.drawADS += increaseby1;
    prefs.setFloat(keys::kDrawCount, c.drawADS);
    log.line("Draw Ads Count: " + generalNumber(c.drawADS));
    if (c.drawADS >= kDrawsPerAdvert) StartADSForDraw();
  }
}

// The counter is a reference into the shared state and the key names its stored copy; both are
// cleared together, or start() would reload the old count. The coins are paid whether or not an
// interstitial was ready.
void AdsLogic::consolation(std::string_view logLine, float& counter, std::string_view key) {
  AdService& ads = engine().ads();
  if (ads.interstitialReady()) ads.showInterstitial();
  engine().log().line(logLine);
  addCoins(engine(), state_, increaseby25);
  counter = 0;
  engine().prefs().setFloat(key, 0);
}

void AdsLogic::StartADSForLose() {
  consolation("ADS FOR LOSE STARTED", state_.ads.loseADS, keys::kLoseCount);
}

void AdsLogic::StartADSForDraw() {
  consolation("ADS FOR DRAW STARTED", state_.ads.drawADS, keys::kDrawCount);
}

void AdsLogic::StartADSforEarnMoney() {
  engine().log().line("ADS FOR EARN MONEY STARTED");
  addCoins(engine(), state_, increaseby150);
}

}  // namespace bt
