// Every planet of the pick list and every item of every menu has a hot
// letter that reaches it, in both languages: the letter marked in its label
// chooses that entry and no other (M is Mars and R Mercury in English, A is
// Mars and C Mercury in French).
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "support/program_state.h"
#include "ui/ui_settings.h"
#include "platform/datafiles.h"
#include "shell/menu_tables.h"
#include "ui/choice_list.h"
#include "ui/marked_text.h"
#include "ui/shell_state.h"
#include "ui/ui_strings.h"

namespace {

constexpr char kMarker[] = "^";

// Each label's own letter chooses it.
void expectEveryLetterReachesItsEntry(const std::vector<std::string>& labels) {
  const ChoiceList list = makeChoiceList(labels, kMarker);
  std::set<std::string> letters;
  for (std::size_t i = 0; i < labels.size(); ++i) {
    SCOPED_TRACE(labels[i]);
    const std::string letter = hotLetter(labels[i], kMarker);
    ASSERT_FALSE(letter.empty()) << "no hot letter";
    EXPECT_TRUE(letters.insert(letter).second) << "the letter " << letter << " is another entry's too";
    const ChoiceStep step = choiceKey(list, letter);
    EXPECT_EQ(static_cast<int>(step.outcome), static_cast<int>(ChoiceOutcome::Chosen));
    EXPECT_EQ(step.list.current, static_cast<int>(i) + 1) << "the letter " << letter;
  }
}

class HotLetters : public testing::TestWithParam<Language> {
 protected:
  void SetUp() override {
    resetState();
    resetUiSettings();
    resetShellState();
    setDataDirectory(TOLMERA_DEFAULT_DATA_DIR);
    uiSettings.language = GetParam();
    loadUiStrings(GetParam());
    buildMenuTables();
  }
};

TEST_P(HotLetters, every_planet_of_the_list_is_reached_by_its_letter) {
  std::vector<std::string> labels;
  for (int i = 1; i <= kPlanetChoiceCount; ++i) labels.push_back(shellState.planetChoices[static_cast<std::size_t>(i)]);
  expectEveryLetterReachesItsEntry(labels);
}

TEST_P(HotLetters, every_item_of_every_menu_is_reached_by_its_letter) {
  for (int m = 1; m <= kMenuCount; ++m) {
    SCOPED_TRACE(shellState.menuTitles[static_cast<std::size_t>(m)]);
    std::vector<std::string> labels;
    for (int i = 1; i <= shellState.menuItemCounts[static_cast<std::size_t>(m)]; ++i) {
      labels.push_back(shellState.menuItems[static_cast<std::size_t>(m)][static_cast<std::size_t>(i)]);
    }
    expectEveryLetterReachesItsEntry(labels);
  }
}

INSTANTIATE_TEST_SUITE_P(hot_letters_test, HotLetters, testing::Values(Language::English, Language::French),
                         [](const testing::TestParamInfo<Language>& param) {
                           return std::string(param.param == Language::French ? "French" : "English");
                         });

}  // namespace
