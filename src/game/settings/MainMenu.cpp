/*
 * Carries out the main menu's presses: scene changes, quitting, the credits text and two panels.
 * Panels open at once, but close through a sequence that waits before hiding them. Both ways write
 * a log line, even when the panel's handle is empty.
 */
#include "game/settings/MainMenu.h"

#include <string>

#include "engine/core/engine_access.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/ui/widgets.h"
#include "game/settings/menu_motion.h"

namespace bt {

std::span<const Operation> MainMenu::operations() const {
  // PlayGameAfterSpin hands the name "PlayGame" to invoke, so that entry and that call should be
  // renamed together.
  static constexpr Operation kOps[] = {
      op<&MainMenu::PlayGame>("PlayGame"),
      op<&MainMenu::PlayGameAfterSpin>("PlayGameAfterSpin"),
      op<&MainMenu::GoToSettingsMenu>("GoToSettingsMenu"),
      op<&MainMenu::GoToMainMenu>("GoToMainMenu"),
      op<&MainMenu::QuitGame>("QuitGame"),
      op<&MainMenu::CreditsMenu>("CreditsMenu"),
      op<&MainMenu::OpenRules>("OpenRules"),
      op<&MainMenu::CloseRules>("CloseRules"),
      op<&MainMenu::OpenAdsPanel>("OpenAdsPanel"),
      op<&MainMenu::CloseAdsPanel>("CloseAdsPanel"),
  };
  return kOps;
}

// The scene after the menu carries the arena chooser.
void MainMenu::PlayGame() { engine().loadScene(engine().scene().index() + 1); }

// A later press during the turn asks again; the first switch ends the menu and that call with it.
void MainMenu::PlayGameAfterSpin() { invoke("PlayGame", menu::kSpinSeconds); }

void MainMenu::GoToSettingsMenu() { engine().loadScene("SettingsMenu"); }

void MainMenu::GoToMainMenu() { engine().loadScene("Menu"); }

void MainMenu::QuitGame() { engine().requestQuit(); }

// The text is the whole of the credits here; the panel belongs to CreditsPanel.
void MainMenu::CreditsMenu() {
  if (text) text->text = "Coming Soon";
}

// A panel already showing is left alone, but the line is logged for each press.
void MainMenu::open(Object* panel, std::string_view line) {
  if (panel && !panel->activeSelf()) panel->setActive(true);
  engine().log().line(line);
}

// The line is a view that is read again after the wait, so its characters must outlive the call;
// both callers pass literals.
Sequence MainMenu::closeLater(Object* panel, std::string_view line) {
  // slideOut moves a panel away in 0.2 s, so one that starts leaving now is out of sight before it
  // is switched off.
  co_await wait(0.3f);
  if (panel) panel->setActive(false);
  engine().log().line(line);
}

void MainMenu::OpenRules() { open(rulesPanel, "Rules panel open"); }

void MainMenu::CloseRules() { startSequence(closeLater(rulesPanel, "Rules panel close")); }

void MainMenu::OpenAdsPanel() { open(adsPanel, "Ads panel open"); }

void MainMenu::CloseAdsPanel() { startSequence(closeLater(adsPanel, "Ads panel close")); }

}  // namespace bt
