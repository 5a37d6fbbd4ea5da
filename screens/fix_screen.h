// The fix screen: the sights of the sight log (date, time, body, intercept
// and Zn from the DR, residual at the fix, whether used), newest last; the
// DR and the run between the sights; and, from two used sights on, the fix
// of engine/fix_assessment.h with its distance and bearing from the DR, its
// 95 % error ellipse (three sights or more) and its warnings, or the reason
// there is none. Keys: the arrows move along the list, Enter takes a sight
// out of the fix or back in, D deletes it from the log and C clears the log
// (each after a Y/N question), E asks the DR (Enter: the observer's
// position), R the run, P writes the plotting sheet, A keeps the sight
// reduced last, Esc leaves.
#pragma once

#include <optional>

#include "ui/session.h"

// keepPending: the screen opens by the F key after a sight and keeps that
// sight first. The DR and the run are the session's on opening (its
// observer the DR until one is entered). Returns the round's settings as
// left when the DR or the run was entered (the shell keeps them in the
// session and writes the settings file), nothing otherwise.
std::optional<SightRoundSettings> showFixScreen(bool keepPending, const Session& session);
