// Writes the C++ header that names every UI string by its role, from the
// catalogue notes of the UTF-8 source of ASTRING.TXT: a note
//   #| 12 name=BodySunItem [menus 2 and 3 pull-down] ...
// gives the enumerator BodySunItem = 12. Every number from 1 to the last
// must have one note with a name, and no name may be given twice.
//   uistring_names SOURCE TARGET
#include <fstream>
#include <iostream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: uistring_names SOURCE TARGET\n";
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::cerr << "uistring_names: cannot read " << argv[1] << "\n";
    return 1;
  }
  static const std::regex numbered(R"(^#\| (\d+) .*$)");
  static const std::regex named(R"(^#\| (\d+) name=([A-Z][A-Za-z0-9]*) .*$)");
  std::map<int, std::string> names;
  std::set<std::string> seen;
  std::string line;
  int lineNumber = 0;
  while (std::getline(in, line)) {
    ++lineNumber;
    std::smatch match;
    if (!std::regex_match(line, match, numbered)) continue;
    if (!std::regex_match(line, match, named)) {
      std::cerr << argv[1] << ":" << lineNumber << ": catalogue note without \"name=Role \" after its number\n";
      return 1;
    }
    const int number = std::stoi(match[1]);
    const std::string name = match[2];
    if (names.count(number) || !seen.insert(name).second) {
      std::cerr << argv[1] << ":" << lineNumber << ": number " << number << " or name " << name << " given twice\n";
      return 1;
    }
    names[number] = name;
  }
  const int last = names.empty() ? 0 : names.rbegin()->first;
  for (int n = 1; n <= last; ++n)
    if (!names.count(n)) {
      std::cerr << argv[1] << ": no named catalogue note for UI string " << n << "\n";
      return 1;
    }
  std::ostringstream out;
  out << "// Made by the build from the catalogue notes of data/text/ASTRING.TXT;\n"
         "// edit the notes there, not this file.\n"
         "#pragma once\n\n"
         "// Every UI string by its role; the value is its number in ASTRING.TXT.\n"
         "enum class UiString : int {\n";
  for (const auto& [number, name] : names) out << "  " << name << " = " << number << ",\n";
  out << "};\n\n"
         "// The number of UI strings in the table.\n"
         "inline constexpr int kUiStringNamed = "
      << last << ";\n";
  std::ofstream o(argv[2], std::ios::binary | std::ios::trunc);
  o << out.str();
  if (!o) {
    std::cerr << "uistring_names: cannot write " << argv[2] << "\n";
    return 1;
  }
  return 0;
}
