// The help names everything the program has, where it lists them: every
// menu and menu item in the help's list of the menus, every topic letter
// of the index with its topic, every item the Navigation menu adds to the
// bodies with a topic of its own, every planet of the pick list in the
// planets' topic and every planet of the daily summary in the summary's;
// and every command of the command line in `tolmera --help`, the manual
// page and the help. The names come from the program's own tables,
// so a menu item, a planet or a command added without its help fails here.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "child_process.h"
#include "engine/body.h"
#include "engine/day_summary.h"
#include "support/program_state.h"
#include "ui/planet_pick.h"
#include "ui/ui_settings.h"
#include "platform/datafiles.h"
#include "shell/menu_tables.h"
#include "ui/shell_state.h"
#include "ui/ui_strings.h"

namespace {

// A name as the help writes it: without the hot-letter marker, its blanks
// at either end dropped and runs of blanks made one.
std::string plainName(const std::string& label) {
  std::string name;
  for (char c : label) {
    if (c == '^') continue;
    if (c == ' ' && (name.empty() || name.back() == ' ')) continue;
    name += c;
  }
  while (!name.empty() && name.back() == ' ') name.pop_back();
  return name;
}

// Runs of blanks and line ends made one blank, so that a list may wrap.
std::string oneLine(const std::string& text) {
  std::string out;
  for (char c : text) {
    const bool blank = c == ' ' || c == '\n' || c == '\r';
    if (blank) {
      if (!out.empty() && out.back() != ' ') out += ' ';
    } else {
      out += c;
    }
  }
  return out;
}

std::string asciiUpper(std::string text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// The help file as the program reads it (code page 437, as the UI strings).
struct HelpText {
  std::vector<std::string> lines;  // all of them
  std::vector<std::string> index;  // the lines before the first topic
  std::map<char, std::string> headings;
  std::map<char, std::string> topics;  // each topic's text, its heading included
};

HelpText readHelp(const std::string& file) {
  HelpText help;
  char current = 0;
  for (const std::string& line : linesOf(readFileText(std::string(TOLMERA_DEFAULT_DATA_DIR) + "/" + file))) {
    if (line.rfind("---- ", 0) == 0 && line.size() > 5) {
      current = line[5];
      help.headings[current] = line;
    }
    help.lines.push_back(line);
    if (current == 0) help.index.push_back(line);
    else help.topics[current] += line + "\n";
  }
  return help;
}

std::string menuTitle(int menu) { return plainName(shellState.menuTitles[static_cast<std::size_t>(menu)]); }

// The help's list of the menus: for each menu, its line (its title, then
// two blanks) and the lines under it that go on with its items.
std::string menuEntry(const HelpText& help, int menu) {
  std::set<std::string> titles;
  for (int m = 1; m <= kMenuCount; ++m) titles.insert(menuTitle(m));
  std::string entry;
  bool inEntry = false;
  for (const std::string& line : help.lines) {
    const std::size_t first = line.find_first_not_of(' ');
    if (first == std::string::npos) {
      inEntry = false;
      continue;
    }
    const std::string text = line.substr(first);
    bool startsMenu = false;
    for (const std::string& title : titles) startsMenu = startsMenu || text.rfind(title + "  ", 0) == 0;
    if (startsMenu) inEntry = text.rfind(menuTitle(menu) + "  ", 0) == 0;
    else if (inEntry && first < 6) inEntry = false;
    if (inEntry) entry += text + "\n";
  }
  return oneLine(entry);
}

// The command words the program's entry dispatches on, read from its source.
std::vector<std::string> commandWords() {
  const std::string source = readFileText(std::string(TOLMERA_SOURCE_DIR) + "/shell/main.cpp");
  const std::regex dispatch(R"re(arguments\.front\(\)\s*==\s*"([a-z-]+)")re");
  std::vector<std::string> words;
  for (std::sregex_iterator i(source.begin(), source.end(), dispatch), end; i != end; ++i) {
    words.push_back((*i)[1]);
  }
  return words;
}

struct HelpLanguage {
  Language language;
  const char* helpFile;
};

class HelpListsTest : public testing::TestWithParam<HelpLanguage> {
 protected:
  void SetUp() override {
    resetState();
    resetUiSettings();
    resetShellState();
    setDataDirectory(TOLMERA_DEFAULT_DATA_DIR);
    uiSettings.language = GetParam().language;
    loadUiStrings(GetParam().language);
    buildMenuTables();
    help_ = readHelp(GetParam().helpFile);
    ASSERT_FALSE(help_.topics.empty());
  }
  HelpText help_;
};

TEST_P(HelpListsTest, every_menu_and_menu_item_is_in_the_list_of_the_menus) {
  for (int m = 1; m <= kMenuCount; ++m) {
    const std::string entry = menuEntry(help_, m);
    SCOPED_TRACE(menuTitle(m));
    ASSERT_FALSE(entry.empty()) << "no line of the help starts with the menu's title";
    for (int i = 1; i <= shellState.menuItemCounts[static_cast<std::size_t>(m)]; ++i) {
      const std::string item = plainName(shellState.menuItems[static_cast<std::size_t>(m)][static_cast<std::size_t>(i)]);
      EXPECT_NE(entry.find(item), std::string::npos) << "item " << i << " \"" << item << "\" in: " << entry;
    }
  }
}

TEST_P(HelpListsTest, every_topic_letter_of_the_index_has_its_topic_and_every_topic_its_letter) {
  std::set<char> listed;
  const std::regex letter("(^| )([A-Z1-9])  [^ ]");
  for (const std::string& line : help_.index) {
    for (std::sregex_iterator i(line.begin(), line.end(), letter), end; i != end; ++i) listed.insert((*i)[2].str()[0]);
  }
  for (char c : listed) EXPECT_TRUE(help_.topics.count(c)) << "the index lists " << c << " but there is no topic";
  for (const auto& [c, heading] : help_.headings) EXPECT_TRUE(listed.count(c)) << heading << " is not in the index";
}

TEST_P(HelpListsTest, every_item_navigation_adds_to_the_bodies_has_a_topic_named_after_it) {
  const int count = shellState.menuItemCounts[2];
  ASSERT_GT(count, kStringItemsPerMenu);
  for (int i = kStringItemsPerMenu + 1; i <= count; ++i) {
    const std::string item = asciiUpper(plainName(shellState.menuItems[2][static_cast<std::size_t>(i)]));
    bool found = false;
    for (const auto& [c, heading] : help_.headings) found = found || asciiUpper(heading).find(item) != std::string::npos;
    EXPECT_TRUE(found) << "no topic heading names \"" << item << "\"";
  }
}

TEST_P(HelpListsTest, the_planets_topic_names_every_planet_of_the_list_and_the_summary_every_planet_it_shows) {
  const std::string planets = oneLine(help_.topics.at('L'));
  for (int i = 1; i <= kPlanetChoiceCount; ++i) {
    const std::string name = plainName(shellState.planetChoices[static_cast<std::size_t>(i)]);
    EXPECT_NE(planets.find(name), std::string::npos) << name << " in: " << planets;
  }
  const std::string summary = oneLine(help_.topics.at('Y'));
  for (Body body : DaySummary::kPlanets) {
    const std::string name = plainName(shellState.planetChoices[static_cast<std::size_t>(planetPickItem(body))]);
    EXPECT_NE(summary.find(name), std::string::npos) << name << " in: " << summary;
  }
}

TEST_P(HelpListsTest, every_command_of_the_command_line_is_named) {
  const std::vector<std::string> words = commandWords();
  ASSERT_GE(words.size(), 3u) << "the dispatch of shell/main.cpp was not found";
  std::string all;
  for (const std::string& line : help_.lines) all += line + "\n";
  for (const std::string& word : words) {
    EXPECT_NE(oneLine(all).find("tolmera " + word), std::string::npos) << word;
  }
}

INSTANTIATE_TEST_SUITE_P(help_lists_test, HelpListsTest,
                         testing::Values(HelpLanguage{Language::English, "TOLMERA.HLP"},
                                         HelpLanguage{Language::French, "TOLMERAF.HLP"}),
                         [](const testing::TestParamInfo<HelpLanguage>& param) {
                           return std::string(param.param.language == Language::French ? "French" : "English");
                         });

TEST(help_lists_test, every_command_is_in_the_usage_and_the_manual_page) {
  const ProcessResult usage = runProcess({TOLMERA_BINARY, "--help"});
  ASSERT_EQ(usage.status, 0) << usage.err;
  const std::string manual = readFileText(std::string(TOLMERA_SOURCE_DIR) + "/docs/tolmera.1");
  for (const std::string& word : commandWords()) {
    EXPECT_NE(usage.out.find("tolmera " + word), std::string::npos) << word << " in:\n" << usage.out;
    EXPECT_NE(manual.find(".B tolmera " + word + "\n"), std::string::npos) << word << " in the SYNOPSIS";
  }
}

}  // namespace
