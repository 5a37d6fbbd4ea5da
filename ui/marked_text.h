// Labels with a hot letter: the menu colours of the scheme, and printing a
// label whose marked character stands out in the hot-letter colours.
#pragma once

#include <string>

// The six colours of menus and lists.
struct MenuColours {
  int menuForeground = 0;
  int menuBackground = 0;
  int alertForeground = 0;
  int selectionBackground = 0;
  int boxForeground = 0;
  int boxBackground = 0;
};

// The menu colours of the current scheme (state).
MenuColours currentMenuColours();

constexpr int kMarkedNormal = 1;
constexpr int kMarkedHighlighted = 2;

// Prints a label at the cursor: each marker is left out and the character
// after it is printed in the hot-letter colours (mode 1 boxForeground on
// boxBackground, mode 2 alertForeground on selectionBackground); after every
// character the base colours of the mode are set (mode 1 menuForeground on
// menuBackground, mode 2 alertForeground on selectionBackground). The caller
// sets the base colours first.
void printMarked(const std::string& label, const std::string& marker, int mode,
                 const MenuColours& colours);

// The hot letter of a label: the character after its first marker, folded
// to upper case as keys are; empty when the label has no marker.
std::string hotLetter(const std::string& label, const std::string& marker);

// Sets the base colours of a mode (1 normal, 2 highlighted).
void setBaseColours(int mode, const MenuColours& colours);

// A label as plain text: without the hot-letter marker "^" and the blanks
// around it ("  ^Venus " is "Venus").
std::string unmarkedLabel(const std::string& label);
