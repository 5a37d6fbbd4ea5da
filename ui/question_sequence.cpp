/*
 * Steps through questions held in one QuestionSequence, which the key handler changes and the
 * drawing only reads. The open index moves forward by one and stops on the last question asked, so
 * it also tells how many to draw. askQuestions joins the two in the modal loop and turns the final
 * stage into answers or an exception.
 */
#include "ui/question_sequence.h"

#include <utility>

#include "platform/screen.h"
#include "ui/number_entry.h"

QuestionSequence openQuestionSequence(std::vector<FieldQuestion> questions) {
  QuestionSequence sequence;
  // Sized before the move below, after which the argument's own size can no longer be relied on.
  sequence.fields.resize(questions.size());
  sequence.questions = std::move(questions);
  sequence.foreground = screen::foreground();
  sequence.background = screen::background();
  if (sequence.questions.empty()) sequence.stage = QuestionSequence::Stage::Answered;
  return sequence;
}

ModalAction applySequenceKey(QuestionSequence& sequence, const Key& key) {
  if (sequence.stage != QuestionSequence::Stage::Asking) return ModalAction::Close;
  FieldAnswer taken;
  switch (applyFormFieldKey(sequence.fields[sequence.open], sequence.questions[sequence.open], key, taken)) {
    case FieldStep::Editing:
      return ModalAction::Stay;
    case FieldStep::Cancelled:
      sequence.stage = QuestionSequence::Stage::Cancelled;
      return ModalAction::Close;
    case FieldStep::Taken:
      break;
  }
  sequence.answers.push_back(taken.value);
  // With three questions, a second answer marked lastAsked ends the sequence with two values, and
  // open stays at 1.
  if (taken.lastAsked || sequence.open + 1 == sequence.questions.size()) {
    sequence.stage = QuestionSequence::Stage::Answered;
    return ModalAction::Close;
  }
  ++sequence.open;
  return ModalAction::Stay;
}

void drawQuestionSequence(const QuestionSequence& sequence) {
  if (sequence.questions.empty()) return;
  screen::setColours(sequence.foreground, sequence.background);
  for (std::size_t i = 0; i <= sequence.open; ++i) drawFieldQuestion(sequence.questions[i], sequence.fields[i]);
  if (sequence.stage == QuestionSequence::Stage::Asking) showEditingHint();
}

std::vector<double> askQuestions(std::vector<FieldQuestion> questions) {
  QuestionSequence sequence = openQuestionSequence(std::move(questions));
  if (sequence.stage == QuestionSequence::Stage::Answered) return {};
  const bool cursorWasVisible = screen::cursorVisible();
  {
    const StatusRowsKept status;
    screen::showCursor(true);
    runModal({[&sequence] { drawQuestionSequence(sequence); },
              [&sequence](const Key& key) { return applySequenceKey(sequence, key); }});
  }
  screen::showCursor(cursorWasVisible);
  // Thrown after the block above has closed, so the status rows and the cursor are already back
  // when the caller catches it.
  if (sequence.stage == QuestionSequence::Stage::Cancelled) throw EntryCancelled{};
  return sequence.answers;
}
