// Keys as the program reads them: one byte (code page 437), or two bytes for
// an extended key, a 0 followed by the PC scan code. The bell is here too.
#pragma once

#include <string>

using Key = std::string;

namespace keys {
constexpr char kBackspace = 8;
constexpr char kTab = 9;
constexpr char kEnter = 13;
constexpr char kEscape = 27;
// Scan codes of the extended keys.
constexpr int kHome = 71;
constexpr int kUp = 72;
constexpr int kPageUp = 73;
constexpr int kLeft = 75;
constexpr int kRight = 77;
constexpr int kEnd = 79;
constexpr int kDown = 80;
constexpr int kPageDown = 81;
constexpr int kDelete = 83;
}  // namespace keys

// The two-byte key of a scan code.
Key extendedKey(int scanCode);
// True when the key is the extended key of this scan code.
bool isExtendedKey(const Key& key, int scanCode);
// The key with the letters a to z folded to upper case.
Key foldKey(const Key& key);

// Non-blocking read: the next key, or an empty key when none is waiting.
// The screen is brought up to date on the terminal first.
// In a scripted run every call (inkey or waitKey) takes the next key of the
// script; once it has run out the call ends the program (ProgramEnd, status
// 0), so a loop that empties the keyboard with inkey would use up the script.
Key inkey();
// Waits for a key, polling about every 50 ms.
Key waitKey();

// The console bell.
void beep();
// Bells sounded since the start of the run (for tests).
int beepCount();
// Starts the count of bells again (for tests).
void resetBeepCount();
