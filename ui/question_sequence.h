// Questions asked one after the other, as state, key handler and draw: each
// at its own place with its own check, the answered ones standing above the
// open one as they were left, the editing keys on row 24 while one is open.
// The day's-work tools ask theirs so.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/keyboard.h"
#include "ui/field_question.h"
#include "ui/modal_loop.h"

struct QuestionSequence {
  std::vector<FieldQuestion> questions;
  std::vector<FieldEntry> fields;  // one for each question
  std::vector<double> answers;     // the values taken, in order
  std::size_t open = 0;            // the question being asked
  enum class Stage { Asking, Answered, Cancelled } stage = Stage::Asking;
  // The colours the questions are drawn in: those of the screen they were
  // opened on.
  int foreground = 0;
  int background = 0;
};

// The sequence of the questions, the first open, in the current colours.
QuestionSequence openQuestionSequence(std::vector<FieldQuestion> questions);

// One key into the open question (applyFieldKey). A value taken opens the
// next question; after the last, or an answer that is the last asked, the
// sequence is answered. Close once it is answered or Esc cancelled it.
ModalAction applySequenceKey(QuestionSequence& sequence, const Key& key);

// The questions up to the open one (all of them once answered), each with
// its field, and the editing keys on row 24 while one is open, the cursor
// in the open field. Changes nothing but the screen.
void drawQuestionSequence(const QuestionSequence& sequence);

// The sequence run under the loop over the screen as it stands: the values
// taken, fewer than the questions when an answer was the last asked. The
// status rows and the cursor come back as they were. Esc throws
// EntryCancelled (ui/number_entry.h), the questions left on the screen.
std::vector<double> askQuestions(std::vector<FieldQuestion> questions);
