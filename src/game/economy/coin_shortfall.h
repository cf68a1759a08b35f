#pragma once
#include <cmath>
#include <string>

namespace bt {

// How many whole coins a balance lacks for a price: a fraction of a coin short still needs one
// more coin, and a balance that is no number (a damaged save) lacks the whole price.
inline long long coinsMissing(float balance, float price) {
  if (std::isnan(balance)) return static_cast<long long>(std::ceil(price));
  if (balance >= price) return 0;
  return static_cast<long long>(std::ceil(static_cast<double>(price) - balance));
}

// What a refused card says to the player, so a refusal tells how far the balance is from a yes.
inline std::string shortfallText(long long missing) {
  return std::to_string(missing) + (missing == 1 ? " MORE COIN" : " MORE COINS");
}

}  // namespace bt
