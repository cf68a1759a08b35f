#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "game/arenas/arena_count.h"
#include "game/words/language.h"

namespace bt {

// One arena's board: the marks of the current match and the running score. It lives for the
// whole run, so a second visit to an arena finds its scores.
struct BoardRecord {
  std::array<bool, 9> xb{};   // player 1's crosses, cells row-major
  std::array<bool, 9> cb{};   // player 2's circles
  std::array<bool, 9> xpc{};  // the computer's circles
  std::int32_t i = 0;         // move counter; even: player 1 to move
  std::int32_t scoreX = 0;
  std::int32_t scoreO = 0;
  bool startcpufirst = false;
  bool prima = true;       // the computer's opening rules are still unused
  std::int32_t index = 0;  // the computer's last random pick
};

struct GameSettings {
  std::int32_t mappa = 0;      // selected arena as its scene position: 2 × arena number
  std::int32_t isNewGAme = 0;  // 0 new game, 1 continue
  std::int32_t gameMode = 0;   // 0 not chosen, 1 against the computer, 2 two players
};

// Who opens the next match against the computer: drawn on the screens before a match.
struct OpenerDraw {
  std::int32_t randomNum = 0;
  bool randomNumber = false;  // true: player 1 opens
};

// The wallet's balances in memory; the saved "Coins" and "Goldss" are the record, reloaded on
// every frame by each wallet display.
struct Wallet {
  float coin = 0;
  float gold = 0;
};

// Results against the computer counted towards the next interstitial, and the wins.
struct AdCounters {
  float drawADS = 0;
  float loseADS = 0;
  float winADS = 0;
};

// Whether each arena is open to play: copies of the saved unlock keys of the sold arenas (1 bought,
// 0 locked); a free arena reads as open.
struct Unlocks {
  std::array<std::int32_t, kArenaCount> unlockMap{};
  std::int32_t& of(int arena) { return unlockMap[arenaIndex(arena)]; }
};

// Everything that outlives a scene but not the process, owned by the run so that every test
// starts from a fresh one.
struct GameState {
  GameSettings settings;
  std::array<BoardRecord, kArenaCount> boards;
  OpenerDraw opener;
  Wallet wallet;
  AdCounters ads;
  Unlocks unlocks;
  std::string probeUrl;                   // the connectivity check's address; empty: no check
  Language language = Language::English;  // the labels' language in this run

  BoardRecord& board(int arena) { return boards[arenaIndex(arena)]; }
};

}  // namespace bt
