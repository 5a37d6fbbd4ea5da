// The pull-down menu bar on row 2, its pull-down lists, and the printing of a
// label with its hot letter marked (the character after the marker "^").
#pragma once

#include <string>

#include "ui/marked_text.h"
#include "ui/shell_state.h"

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
// A key (folded to upper case) of the bar that returns a menu and item at
// once, as if chosen from the pull-down (the shell's F after a sight); key 0
// sets none. The key must be no title's hot letter.
void setMenuBarShortcut(char key, int menu, int item);

void menuBar(const MenuTitles& titles, const MenuItemCounts& counts, const MenuItems& items,
             const std::string& marker, const MenuColours& colours, int16& activeMenu,
             int16& chosenItem);
