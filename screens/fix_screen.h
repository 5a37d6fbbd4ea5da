// The fix screen: the sights kept for a fix (body, time, intercept, Zn),
// the run between them, and once there are two the position where the lines
// of position meet by least squares, each advanced to the time of the last
// sight; with three or more the size of the error. Keys: A keeps the sight
// reduced last, R asks the course and speed of the run, C clears the kept
// sights, Esc or Enter leaves.
#pragma once

// keepPending: the screen opens by the F key after a sight and keeps that
// sight first.
void showFixScreen(bool keepPending);
