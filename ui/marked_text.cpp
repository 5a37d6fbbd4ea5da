/*
 * Prints menu labels with their hot letters picked out, and takes from the same label text the key
 * that selects an entry and its plain name; colours are passed in, so only currentMenuColours
 * reads the shared settings.
 */
#include "ui/marked_text.h"

#include "ui/ui_settings.h"
#include "platform/keyboard.h"
#include "platform/screen.h"

void setBaseColours(int mode, const MenuColours& colours) {
  if (mode == kMarkedHighlighted) {
    screen::setColours(colours.alertForeground, colours.selectionBackground);
  } else {
    screen::setColours(colours.menuForeground, colours.menuBackground);
  }
}

MenuColours currentMenuColours() {
  return MenuColours{uiSettings.menuForeground,      uiSettings.menuBackground, uiSettings.alertForeground,
                     uiSettings.selectionBackground, uiSettings.boxForeground,  uiSettings.boxBackground};
}

void printMarked(const std::string& label, const std::string& marker, int mode,
                 const MenuColours& colours) {
  std::size_t i = 0;
  while (i < label.size()) {
    // An empty marker would match at every position and turn the whole label hot.
    if (!marker.empty() && label.compare(i, marker.size(), marker) == 0) {
      i += marker.size();
      if (i >= label.size()) break;
      if (mode == kMarkedHighlighted) {
        screen::setColours(colours.alertForeground, colours.selectionBackground);
      } else {
        screen::setColours(colours.boxForeground, colours.boxBackground);
      }
    }
    // The character after a marker is printed untested, so "^^A" shows a hot "^" and a plain "A".
    screen::printCharacter(static_cast<unsigned char>(label[i]));
    ++i;
    setBaseColours(mode, colours);
  }
}

std::string hotLetter(const std::string& label, const std::string& marker) {
  if (marker.empty()) return {};
  std::size_t at = label.find(marker);
  // A marker that ends the label has no letter after it and gives an empty result.
  if (at == std::string::npos || at + marker.size() >= label.size()) return {};
  return foldKey(label.substr(at + marker.size(), 1));
}

std::string unmarkedLabel(const std::string& label) {
  std::string name;
  for (char c : label)
    if (c != '^') name += c;
  const std::size_t first = name.find_first_not_of(' ');
  if (first == std::string::npos) return std::string();
  // A non-blank exists here, so the last one is found too: "  Venus " has first 2 and last 6,
  // length 5.
  return name.substr(first, name.find_last_not_of(' ') - first + 1);
}
