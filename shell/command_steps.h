// A step of the shell's commands kept beside the command table
// (shell/shell.cpp): the printed report that follows the summary.
#pragma once

#include "ui/session.h"

// The printed report of the day's summary when the options ask for it
// (the session's preferences); the status row then says where it went.
void printReportWhenAsked(const Session& session);
