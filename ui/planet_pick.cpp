#include "ui/planet_pick.h"

#include <array>
#include <cstddef>

namespace {

// What item k stands for; the Earth's item stands for no body.
constexpr std::array<std::optional<Body>, 10> kItems = {
    Body::Sun,    Body::Venus,   std::nullopt,  Body::Mars,    Body::Jupiter,
    Body::Saturn, Body::Mercury, Body::Uranus,  Body::Neptune, Body::Pluto,
};

}  // namespace

int planetPickItem(Body body) {
  for (std::size_t k = 0; k < kItems.size(); ++k) {
    if (kItems[k] == body) return static_cast<int>(k);
  }
  return -1;
}

std::optional<Body> planetOfPickItem(int item) {
  if (item < 0 || item >= static_cast<int>(kItems.size())) return std::nullopt;
  return kItems[static_cast<std::size_t>(item)];
}
