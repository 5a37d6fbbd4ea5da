// The modal screens of the program are each three parts: a state, a key
// handler (the state and a key give the next state and what to do) and a
// draw (the state onto the cell screen). runModal is the one loop that runs
// them: it draws the screen on top, reads a key, hands it to the handler,
// sounds the bell or closes the screen as the handler says, and draws again.
// A screen opened from inside another's handler (a pick list from an entry
// dialog) runs in the same loop, on top until it closes.
#pragma once

#include <functional>

#include "platform/keyboard.h"

// What a key handler asks for besides its next state.
enum class ModalAction {
  Stay,   // redraw and read the next key
  Beep,   // the key means nothing here: the bell, then the next key
  Close,  // the screen is done: the loop returns
};

// A screen as the loop sees it: its draw and its key handler, both closed
// over the screen's own state.
struct ModalScreen {
  std::function<void()> draw;
  std::function<ModalAction(const Key& key)> onKey;
  // Drawn again at every look at the keyboard while no key comes, resting a
  // little between two looks: a screen with a running clock on it.
  bool live = false;
};

// Runs the screen until its handler closes it. The draw runs first and after
// every key the handler keeps (Stay), and for a live screen while it waits;
// the screen is left as the last draw left it.
void runModal(const ModalScreen& screen);

// The screen already drawn, closed by the first key: the prompts that wait
// for any key (or tell Enter from Esc). Returns the key as read.
Key runKeyPrompt();
