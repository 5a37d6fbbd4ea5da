// The help texts as shipped (the build's TOLMERA.HLP and TOLMERAF.HLP): the
// viewer shows 76 characters of each line from column 5, and a line whose
// sixth character is a capital letter starts the topic of that letter. These
// tests keep the files readable in the viewer and their topics reachable.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr std::size_t kVisibleWidth = 76;
constexpr std::size_t kLeast = 150;

std::vector<std::string> readLines(const std::string& name) {
  std::ifstream in(std::string(TOLMERA_DEFAULT_DATA_DIR) + "/" + name, std::ios::binary);
  std::ostringstream whole;
  whole << in.rdbuf();
  const std::string text = whole.str();
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find("\r\n", start);
    if (end == std::string::npos) {
      lines.push_back(text.substr(start));
      break;
    }
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

bool startsTopic(const std::string& line) { return line.size() >= 6 && line[5] >= 'A' && line[5] <= 'Z'; }

// Topic letter -> line number (from 1) of the first line that starts it.
std::map<char, std::size_t> topicsOf(const std::vector<std::string>& lines) {
  std::map<char, std::size_t> topics;
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (startsTopic(lines[i])) topics.emplace(lines[i][5], i + 1);
  return topics;
}

class HelpTextFile : public ::testing::TestWithParam<const char*> {};

TEST_P(HelpTextFile, IsLongEnoughAndEveryLineFitsTheViewer) {
  const std::vector<std::string> lines = readLines(GetParam());
  EXPECT_GE(lines.size(), kLeast);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    EXPECT_LE(lines[i].size(), kVisibleWidth) << GetParam() << " line " << i + 1;
    for (unsigned char c : lines[i]) EXPECT_GE(c, 32) << GetParam() << " line " << i + 1 << " holds a control character";
  }
}

TEST_P(HelpTextFile, TopicLinesAreTheMarkedOnesAndEachLetterStartsOnce) {
  const std::vector<std::string> lines = readLines(GetParam());
  std::multiset<char> letters;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (!startsTopic(lines[i])) continue;
    // Any other line with a capital there would be taken for a topic.
    EXPECT_EQ(lines[i].rfind("---- ", 0), 0u) << GetParam() << " line " << i + 1 << " starts a topic by accident";
    letters.insert(lines[i][5]);
  }
  for (char letter : letters) EXPECT_EQ(letters.count(letter), 1u) << GetParam() << " topic " << letter;
}

TEST_P(HelpTextFile, TopicsAreReachableAndListedAtTheTop) {
  const std::vector<std::string> lines = readLines(GetParam());
  const std::map<char, std::size_t> topics = topicsOf(lines);
  // Menu 5 item 2 opens the viewer at topic S.
  EXPECT_TRUE(topics.count('S')) << GetParam();
  // H is the viewer's own key for the start of the text: a topic H could
  // never be reached.
  EXPECT_FALSE(topics.count('H')) << GetParam();
  ASSERT_FALSE(topics.empty());
  // The lines before the first topic are the index the viewer opens on: it
  // shows 16 of them and names every topic letter.
  std::size_t indexEnd = lines.size();
  for (const auto& [letter, line] : topics) indexEnd = std::min(indexEnd, line - 1);
  EXPECT_LE(indexEnd, 16u) << GetParam() << ": the index does not fit the first page";
  std::string index;
  for (std::size_t i = 0; i < indexEnd; ++i) index += " " + lines[i] + " ";
  for (const auto& [letter, line] : topics)
    EXPECT_NE(index.find(std::string(" ") + letter + "  "), std::string::npos) << GetParam() << " index lacks topic " << letter;
}

// What the help says the screens show is what they show: a negative
// altitude with its sign next to the number ("-14°39.9'"; ° is byte 248 in
// the shipped code page 437 files), and a day without a rising or a setting
// marked "--h--m", never a time of the day before or after.
TEST_P(HelpTextFile, DescribesSignsAndMissingEventsAsTheScreensShowThem) {
  std::string text;
  for (const std::string& line : readLines(GetParam())) text += line + "\n";
  EXPECT_NE(text.find("-14\xF8" "39.9'"), std::string::npos) << GetParam();
  EXPECT_EQ(text.find("- 14\xF8" "39.9'"), std::string::npos) << GetParam() << ": sign apart from its number";
  EXPECT_NE(text.find("--h--m"), std::string::npos) << GetParam();
  EXPECT_EQ(text.find("24h00m"), std::string::npos) << GetParam() << ": promises a time outside the day";
}

INSTANTIATE_TEST_SUITE_P(EnglishAndFrench, HelpTextFile, ::testing::Values("TOLMERA.HLP", "TOLMERAF.HLP"));

TEST(HelpTextFiles, BothLanguagesHaveTheSameTopics) {
  std::set<char> english, french;
  for (const auto& [letter, line] : topicsOf(readLines("TOLMERA.HLP"))) english.insert(letter);
  for (const auto& [letter, line] : topicsOf(readLines("TOLMERAF.HLP"))) french.insert(letter);
  EXPECT_EQ(english, french);
}

}  // namespace
