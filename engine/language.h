// The language of the program's texts.
#pragma once

#include "core/types.h"

// The settings file keeps it as a letter (E or F); its number is the place of
// the text in each English/French pair of the UI strings (0 English, 1 French).
enum class Language : int16 { English = 0, French = 1 };
