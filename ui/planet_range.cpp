/*
 * Tests the session's instant in centuries of TT, not UT, against Pluto's series, and builds the
 * refusal's years from the constants, not from fixed text.
 */
#include "ui/planet_range.h"

#include "bodies/pluto.h"
#include "ui/ui_settings.h"
#include "ui/screen_text.h"

namespace {


// The years alone, "1885-2099".
std::string plutoYears() { return std::to_string(kPlutoFirstYear) + "-" + std::to_string(kPlutoLastYear); }

}  // namespace

bool plutoCoversInstant(const Session& session) {
  return plutoSeriesCovers(instantOf(session).centuriesTT());
}

std::string plutoRangeNotice() { return uiText(UiString::PlutoRangeNotice) + plutoYears(); }
