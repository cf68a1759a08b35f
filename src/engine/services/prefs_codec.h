#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "engine/prefs/preferences.h"

namespace bt {

// The preferences file: {"format":"blocktoe-prefs","version":1,"values":{"Coins":{"float":1500},
// "defMap":{"int":4},"currentWinner":{"text":"Draw"}}}. Every float reads back bit for bit.
std::string encodePrefsFile(const PrefValues& values);

// Reads a preferences file strictly: anything that is not exactly what encodePrefsFile writes is
// refused with the reason in `whyNot`, so a damaged file is never half believed. Never throws.
std::optional<PrefValues> decodePrefsFile(std::string_view text, std::string& whyNot);

// Every key with its plain value on one line, keys in the map's order:
// {"Coins":1500,"defMap":4,"currentWinner":"Draw"}.
std::string encodePrefsPlain(const PrefValues& values);

}  // namespace bt
