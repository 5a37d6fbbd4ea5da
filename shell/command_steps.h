// The shell's steps that are more than one call into a screen or the engine
// (the command table calls those directly).
#pragma once

#include "ui/session.h"

// The printed report of the day's summary when the options ask for it
// (the session's preferences); the status row then says where it went.
void printReportWhenAsked(const Session& session);
