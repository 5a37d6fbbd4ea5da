/*
 * Holds the one settings record; a reset also empties its loaded texts and month names.
 */
#include "ui/ui_settings.h"

UiSettings uiSettings;

void resetUiSettings() { uiSettings = UiSettings{}; }
