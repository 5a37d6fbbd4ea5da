// Questions asked one after the other: the answers in order, an answer that
// is the last asked, Esc, each answered field left as it was shown, and a
// draw that only paints; then the sequence under the loop, which gives the
// status rows and the cursor back.
#include "ui/question_sequence.h"

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/key_script.h"
#include "platform/screen.h"
#include "platform/scripted_backend.h"
#include "ui/number_entry.h"
#include "ui/screen_text.h"

namespace {

// A whole number, 0 to 9; "end" is taken as -1 and the last asked.
FieldAnswer digit(const std::string& text) {
  if (text == "end") {
    FieldAnswer answer = takenAnswer(-1.0);
    answer.lastAsked = true;
    return answer;
  }
  if (text.size() == 1 && text[0] >= '0' && text[0] <= '9') return takenAnswer(text[0] - '0');
  return refusedAnswer("? 0..9");
}

std::vector<FieldQuestion> threeQuestions() {
  std::vector<FieldQuestion> questions;
  for (int i = 0; i < 3; ++i) {
    FieldQuestion q;
    q.prompt = "Q" + std::to_string(i + 1) + ": ";
    q.row = 10 + i;
    q.column = 5;
    q.check = digit;
    questions.push_back(q);
  }
  return questions;
}

ModalAction press(QuestionSequence& sequence, const std::string& keys) {
  ModalAction last = ModalAction::Stay;
  for (const ScriptStep& step : parseKeyScript(keys)) {
    if (!step.dump) last = applySequenceKey(sequence, step.key);
  }
  return last;
}

std::string rowAt(int row) { return screen::rowText(row).substr(4, 20); }

TEST(question_sequence_test, answers_in_order_and_the_last_asked) {
  struct Case {
    const char* keys;
    QuestionSequence::Stage stage;
    std::vector<double> answers;
    std::size_t open;
  };
  const Case cases[] = {
      {"1<Enter>2<Enter>3<Enter>", QuestionSequence::Stage::Answered, {1, 2, 3}, 2},
      {"1<Enter>x<Enter>2<Enter>", QuestionSequence::Stage::Asking, {1, 2}, 2},
      {"1<Enter>end<Enter>", QuestionSequence::Stage::Answered, {1, -1}, 1},
      {"1<Enter>2<Esc>", QuestionSequence::Stage::Cancelled, {1}, 1},
      {"<Esc>", QuestionSequence::Stage::Cancelled, {}, 0},
  };
  for (const Case& c : cases) {
    QuestionSequence sequence = openQuestionSequence(threeQuestions());
    const ModalAction last = press(sequence, c.keys);
    EXPECT_EQ(sequence.stage, c.stage) << c.keys;
    EXPECT_EQ(sequence.answers, c.answers) << c.keys;
    EXPECT_EQ(sequence.open, c.open) << c.keys;
    EXPECT_EQ(last, c.stage == QuestionSequence::Stage::Asking ? ModalAction::Stay : ModalAction::Close) << c.keys;
  }
}

TEST(question_sequence_test, a_draw_shows_the_questions_asked_and_changes_nothing_else) {
  screen::reset();
  QuestionSequence sequence = openQuestionSequence(threeQuestions());
  // The first taken after a refusal; the second refused, then Enter alone
  // refused again: its refusal stands while it is open.
  press(sequence, "x<Enter>4<Enter>y<Enter>");
  drawQuestionSequence(sequence);
  const ScreenCells first = screen::cells();
  const int column = screen::cursorColumn();
  drawQuestionSequence(sequence);
  EXPECT_TRUE(screen::cells() == first);
  EXPECT_EQ(screen::cursorColumn(), column);
  EXPECT_EQ(rowAt(10), "Q1: 4               ");
  EXPECT_EQ(rowAt(11), "Q2: ? 0..9          ");
  EXPECT_EQ(rowAt(12), std::string(20, ' '));
  EXPECT_EQ(screen::cursorRow(), 11);
  EXPECT_EQ(column, 9);
  EXPECT_NE(screen::rowText(24).find("Enter: accept"), std::string::npos);
  EXPECT_EQ(sequence.answers, std::vector<double>{4});
  EXPECT_EQ(sequence.fields[1].refusal, "? 0..9");
}

TEST(question_sequence_test, under_the_loop_the_status_rows_come_back) {
  screen::reset();
  putText(24, 1, "row 24 as it was");
  putText(25, 1, "row 25 as it was");
  installScriptedKeys("7<Enter>end<Enter>");
  EXPECT_EQ(askQuestions(threeQuestions()), (std::vector<double>{7, -1}));
  EXPECT_EQ(screen::rowText(24).substr(0, 16), "row 24 as it was");
  EXPECT_EQ(screen::rowText(25).substr(0, 16), "row 25 as it was");
  EXPECT_FALSE(screen::cursorVisible());
  EXPECT_EQ(rowAt(11), "Q2: end             ");

  installScriptedKeys("7<Enter>8<Esc>");
  EXPECT_THROW(askQuestions(threeQuestions()), EntryCancelled);
  EXPECT_EQ(screen::rowText(24).substr(0, 16), "row 24 as it was");
  EXPECT_EQ(rowAt(11), "Q2: 8               ");
}

}  // namespace
