// The pull-down menu bar on row 2, its pull-down lists, and the printing of a
// label with its hot letter marked (the character after the marker "^").
#pragma once

#include <string>

#include "shell/shell_state.h"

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

// Results of pullDown besides an item number.
constexpr int kPullDownEscape = 27;
constexpr int kPullDownLeft = -99;
constexpr int kPullDownRight = -98;

// Runs the pull-down list of a menu whose labels start at column `left`, the
// first item on row top + 1: returns the item (1..count), kPullDownEscape,
// kPullDownLeft or kPullDownRight.
int pullDown(const MenuItems& items, int menu, int count, int left, int top,
             const std::string& marker, const MenuColours& colours);

// Draws the bar and runs the dialogue from the title activeMenu. On return
// activeMenu and chosenItem hold the menu and item chosen, or 0 and 0 after
// Esc on the bar or in a pull-down.
void menuBar(const MenuTitles& titles, const MenuItemCounts& counts, const MenuItems& items,
             const std::string& marker, const MenuColours& colours, int16& activeMenu,
             int16& chosenItem);
