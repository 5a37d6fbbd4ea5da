#include "ui/planet_pick.h"

#include <gtest/gtest.h>

#include <string>

#include "support/program_state.h"
#include "ui/shell_state.h"
#include "ui/ui_settings.h"
#include "ui/ui_strings.h"

namespace {

// A pick list label without its indent and hot-letter marker.
std::string plain(const std::string& label) {
  std::string name;
  for (char c : label) {
    if (c != '^' && c != ' ') name += c;
  }
  return name;
}

// Each planet's item is the one the English list labels with its name, read
// from the UI strings the list is filled from; the Earth's item stands for
// no body, and the Sun and the Moon are no items of the list.
TEST(planet_pick_test, each_item_is_the_planet_its_label_names) {
  resetShellState();
  readPlanetNames(Language::English);
  for (Body body : {Body::Mercury, Body::Venus, Body::Mars, Body::Jupiter, Body::Saturn, Body::Uranus,
                    Body::Neptune, Body::Pluto}) {
    const int item = planetPickItem(body);
    ASSERT_GE(item, 1) << bodyName(body);
    ASSERT_LE(item, kPlanetChoiceCount) << bodyName(body);
    EXPECT_EQ(plain(shellState.planetChoices[static_cast<std::size_t>(item)]), bodyName(body));
    EXPECT_EQ(planetOfPickItem(item), body) << bodyName(body);
  }
  EXPECT_EQ(plain(shellState.planetChoices[kEarthPickItem]), "Earth");
  EXPECT_EQ(planetOfPickItem(kEarthPickItem), std::nullopt);
  EXPECT_EQ(planetPickItem(Body::Sun), kSunPickItem);
  EXPECT_EQ(planetOfPickItem(kSunPickItem), Body::Sun);
  EXPECT_EQ(planetPickItem(Body::Moon), -1);
  for (int outside : {-1, 10, 99}) EXPECT_EQ(planetOfPickItem(outside), std::nullopt) << outside;
  resetState();
  resetUiSettings();
}

}  // namespace
