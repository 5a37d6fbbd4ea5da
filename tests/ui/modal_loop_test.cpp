// The one loop of the modal screens on scripted keys: the draw before the
// first key and after each key kept, the bell for a key the handler refuses,
// the return when it closes, and a screen opened inside another's handler.
#include "ui/modal_loop.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/keyboard.h"
#include "platform/scripted_backend.h"

namespace {

class modal_loop_test : public ::testing::Test {
 protected:
  void SetUp() override { resetBeepCount(); }
  void TearDown() override { installScriptedKeys(""); }
};

TEST_F(modal_loop_test, draws_beeps_and_closes_as_the_handler_says) {
  installScriptedKeys("ab?c<Enter>z");
  int draws = 0;
  std::vector<Key> seen;
  runModal({[&] { ++draws; },
            [&](const Key& key) {
              seen.push_back(key);
              if (key == "?") return ModalAction::Beep;
              return key == Key(1, keys::kEnter) ? ModalAction::Close : ModalAction::Stay;
            }});
  EXPECT_EQ(seen, (std::vector<Key>{"a", "b", "?", "c", Key(1, keys::kEnter)}));
  EXPECT_EQ(draws, 4);  // before "a", after "a", "b" and "c"; none after "?" or Enter
  EXPECT_EQ(beepCount(), 1);
  // The key after the closing one is still there for whoever reads next.
  EXPECT_EQ(runKeyPrompt(), "z");
}

TEST_F(modal_loop_test, a_screen_opened_by_a_handler_takes_the_keys_until_it_closes) {
  installScriptedKeys("o12<Esc>3<Esc>");
  std::string outer, inner;
  runModal({[] {},
            [&](const Key& key) {
              if (key == Key(1, keys::kEscape)) return ModalAction::Close;
              outer += key;
              if (key == "o") {
                runModal({[] {}, [&](const Key& k) {
                            if (k == Key(1, keys::kEscape)) return ModalAction::Close;
                            inner += k;
                            return ModalAction::Stay;
                          }});
              }
              return ModalAction::Stay;
            }});
  EXPECT_EQ(outer, "o3");
  EXPECT_EQ(inner, "12");
}

}  // namespace
