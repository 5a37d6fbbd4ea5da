// One question of a form on its own: what each key does to the entry (the
// check taking or refusing the text, Esc, a refusal standing until the next
// key) and what the field shows of it, a refusal over a blank field.
#include "ui/field_question.h"

#include <string>

#include <gtest/gtest.h>

#include "platform/key_script.h"
#include "platform/screen.h"
#include "ui/screen_text.h"

namespace {

// Takes "ok" (as 1) and Enter alone (as 0); refuses anything else.
FieldAnswer okOnly(const std::string& text) {
  if (text.empty()) return takenAnswer(0.0);
  if (text == "ok") return takenAnswer(1.0);
  return refusedAnswer("? ok only");
}

FieldQuestion question() {
  FieldQuestion q;
  q.prompt = "Say: ";
  q.row = 5;
  q.column = 3;
  q.lastColumn = 20;
  q.check = okOnly;
  return q;
}

struct Typed {
  FieldStep step = FieldStep::Editing;
  FieldEntry entry;
  double value = -1.0;
};

Typed type(const std::string& script) {
  Typed typed;
  for (const ScriptStep& step : parseKeyScript(script)) {
    if (step.dump) continue;
    FieldAnswer taken;
    typed.step = applyFieldKey(typed.entry, question(), step.key, taken);
    if (typed.step == FieldStep::Taken) typed.value = taken.value;
    if (typed.step != FieldStep::Editing) break;
  }
  return typed;
}

TEST(field_question_test, keys_into_the_entry) {
  struct Case {
    const char* keys;
    FieldStep step;
    double value;
    const char* text;
    const char* refusal;
  };
  const Case cases[] = {
      {"ok<Enter>", FieldStep::Taken, 1.0, "ok", ""},
      {"<Enter>", FieldStep::Taken, 0.0, "", ""},
      {"no<Enter>", FieldStep::Editing, -1.0, "", "? ok only"},
      {"no<Enter>o", FieldStep::Editing, -1.0, "o", ""},
      {"no<Enter><Left>", FieldStep::Editing, -1.0, "", ""},
      {"no<Enter>ok<Enter>", FieldStep::Taken, 1.0, "ok", ""},
      {"oxk<Left><Bksp><Enter>", FieldStep::Taken, 1.0, "ok", ""},
      {"ok<Esc>", FieldStep::Cancelled, -1.0, "ok", ""},
      {"no<Enter><Esc>", FieldStep::Cancelled, -1.0, "", ""},
  };
  for (const Case& c : cases) {
    const Typed typed = type(c.keys);
    EXPECT_EQ(typed.step, c.step) << c.keys;
    EXPECT_EQ(typed.value, c.value) << c.keys;
    EXPECT_EQ(typed.entry.line.text, c.text) << c.keys;
    EXPECT_EQ(typed.entry.refusal, c.refusal) << c.keys;
  }
}

TEST(field_question_test, the_field_after_the_prompt_up_to_its_last_column) {
  EXPECT_EQ(answerColumn(question()), 8);
  EXPECT_EQ(answerWidth(question()), 13u);
  FieldQuestion beyond = question();
  beyond.lastColumn = 200;
  EXPECT_EQ(answerWidth(beyond), 73u);
  beyond.column = 79;
  EXPECT_EQ(answerWidth(beyond), 1u);
}

TEST(field_question_test, a_refusal_shows_over_a_blank_field) {
  screen::reset();
  // Something under the field before the question: a first draw with
  // nothing typed leaves it, a refusal blanks the field to its end.
  putText(5, 1, std::string(30, 'x'));
  FieldEntry entry;
  drawFieldQuestion(question(), entry);
  EXPECT_EQ(screen::rowText(5).substr(0, 30), "xxSay: xxxxxxxxxxxxxxxxxxxxxxx");
  EXPECT_EQ(screen::cursorColumn(), 8);
  entry.refusal = "? ok only";
  drawFieldQuestion(question(), entry);
  EXPECT_EQ(screen::rowText(5).substr(0, 30), "xxSay: ? ok only    xxxxxxxxxx");
  EXPECT_EQ(screen::cursorColumn(), 8);
  entry = type("no<Enter>o").entry;
  drawFieldQuestion(question(), entry);
  EXPECT_EQ(screen::rowText(5).substr(0, 30), "xxSay: o            xxxxxxxxxx");
  EXPECT_EQ(screen::cursorColumn(), 9);
}

// In a form the answered fields stay on the screen: Enter alone on a fresh
// field leaves it as it was (nothing typed, what is beneath it shown), a
// typed answer stays typed, and Enter alone over a refusal takes the blank
// line and ends the refusal.
TEST(field_question_test, a_form_keeps_each_answered_field_as_last_shown) {
  struct Case {
    const char* keys;
    double value;
    bool keyTyped;
    const char* text;
  };
  const Case cases[] = {
      {"<Enter>", 0.0, false, ""},
      {"ok<Enter>", 1.0, true, "ok"},
      {"no<Enter><Enter>", 0.0, true, ""},
  };
  for (const Case& c : cases) {
    FieldEntry entry;
    FieldStep step = FieldStep::Editing;
    FieldAnswer taken;
    for (const ScriptStep& key : parseKeyScript(c.keys)) {
      if (!key.dump) step = applyFormFieldKey(entry, question(), key.key, taken);
    }
    EXPECT_EQ(step, FieldStep::Taken) << c.keys;
    EXPECT_EQ(taken.value, c.value) << c.keys;
    EXPECT_EQ(entry.keyTyped, c.keyTyped) << c.keys;
    EXPECT_EQ(entry.line.text, c.text) << c.keys;
    EXPECT_EQ(entry.refusal, "") << c.keys;
  }
}

}  // namespace
