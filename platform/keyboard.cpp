/*
 * Builds, compares and folds key strings, and reads keys and sounds the bell through the current
 * Backend, presenting the screen before a poll so that the user sees its latest state while a key
 * is awaited.
 */
#include "platform/keyboard.h"

#include "platform/backend.h"

namespace {
int& bellCounter() {
  static int count = 0;
  return count;
}
}  // namespace

Key extendedKey(int scanCode) {
  Key key(2, '\0');
  key[1] = static_cast<char>(scanCode);
  return key;
}

bool isExtendedKey(const Key& key, int scanCode) {
  // The cast keeps scan codes above 127 comparable where char is signed.
  return key.size() == 2 && key[0] == '\0' && static_cast<unsigned char>(key[1]) == scanCode;
}

Key foldKey(const Key& key) {
  // Only a one-byte key is a character; the scan code of an extended key is
  // left alone.
  if (key.size() == 1 && key[0] >= 'a' && key[0] <= 'z') {
    return Key(1, static_cast<char>(key[0] - 'a' + 'A'));
  }
  return key;
}

Key inkey() {
  Backend* backend = currentBackend();
  backend->present();
  return backend->pollKey().value_or(Key{});
}

Key waitKey() {
  Backend* backend = currentBackend();
  backend->present();
  for (;;) {
    if (auto key = backend->pollKey()) return *key;
    backend->idle();
    backend->present();
  }
}

void beep() {
  ++bellCounter();
  currentBackend()->bell();
}

int beepCount() { return bellCounter(); }

void resetBeepCount() { bellCounter() = 0; }
