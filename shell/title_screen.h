// The title screen shown once at start-up, in the 40-column mode: the logo in
// rows 2 to 12, the banner box with the program's title and version in rows
// 13 to 17, and the prompt (UI string 117) on row 23.
#pragma once

#include <string>

// The two lines inside the banner box.
inline const std::string kProgramTitle = "T O L M E R A";
std::string versionLine();

// Draws the title screen, waits for any key, and returns to 80 columns with
// the screen cleared.
void showTitleScreen();
