// The shell's tables built from the UI strings: menu titles, item counts and
// items, the planet pick list labels and the month names.
#pragma once

// Fills shellState's menu tables and planetChoices from uiSettings.uiStrings, and
// uiSettings.monthNames in uiSettings.language.
void buildMenuTables();
