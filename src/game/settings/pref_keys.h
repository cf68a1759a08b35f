#pragma once
#include <string_view>

// Every saved key of the game, with its default where it is read with one. Integers unless said.
// The sold arenas' unlock keys ("unlockMap2" …) are in their offers in the arena catalogue.
namespace bt::keys {

inline constexpr std::string_view kDefMap = "defMap";
inline constexpr int kDefMapDefault = 2;
inline constexpr std::string_view kDefQual = "defQual";  // its default: kDefaultQualityLevel
inline constexpr std::string_view kSoundOn = "SoundOn";
inline constexpr int kSoundOnDefault = 1;
// 1: no camera shake, flash or turning sky. Absent: what the system asks for (a browser's
// reduced-motion preference), else 0.
inline constexpr std::string_view kReducedMotion = "ReducedMotion";
inline constexpr std::string_view kNewGame = "NewGame";              // text
inline constexpr std::string_view kCurrentWinner = "currentWinner";  // text
inline constexpr std::string_view kScoreSaved = "Score Saved";
inline constexpr std::string_view kCoins = "Coins";           // float
inline constexpr std::string_view kGold = "Goldss";           // float
inline constexpr std::string_view kWinCount = "Win Count";    // float
inline constexpr std::string_view kLoseCount = "Lose Count";  // float
inline constexpr std::string_view kDrawCount = "Draw Count";  // float
// Ours, beside the others: the language the labels are drawn in, as its code ("en"). Text.
inline constexpr std::string_view kLanguage = "Language";

}  // namespace bt::keys
