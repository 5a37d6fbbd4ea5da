// One question of a form that takes a typed answer, as state, key handler
// and draw: the prompt at its place, the line being typed after it, and the
// refusal that stands in the field after a text the question's check did
// not take. readField runs one such question on its own; a screen that asks
// several (the sight questions) keeps the entry of each in its own state.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "platform/keyboard.h"
#include "platform/screen.h"
#include "ui/line_editor.h"

// Longest text a field takes.
constexpr std::size_t kNumberEntryLength = 24;

// What a check makes of a typed text: the value taken, or the refusal shown.
struct FieldAnswer {
  bool taken = false;
  double value = 0.0;
  std::string refusal;
  // Taken, and the questions that follow it in a sequence are not asked
  // (Enter alone to Hs: no sight).
  bool lastAsked = false;
};
using FieldCheck = std::function<FieldAnswer(const std::string& text)>;

// The answer taken, and a refusal: the two ends of a check.
FieldAnswer takenAnswer(double value);
FieldAnswer refusedAnswer(const std::string& refusal);

// Where a question stands and what it takes. The typed text starts right
// after the prompt and scrolls inside the cells up to lastColumn.
struct FieldQuestion {
  std::string prompt;
  int row = 1;
  int column = 1;
  int lastColumn = kScreenColumns;
  FieldCheck check;
};

// The first column of the typed text, and the cells it has (at least one).
int answerColumn(const FieldQuestion& question);
std::size_t answerWidth(const FieldQuestion& question);

// The answer of an open question as it is being typed.
struct FieldEntry {
  LineEdit line;
  // Shown in the field, in place of the line, until the next key.
  std::string refusal;
  bool keyTyped = false;
};

enum class FieldStep {
  Editing,    // the question is still open
  Taken,      // Enter, and the check took the text: the value is set
  Cancelled,  // Esc
};

// One key into the open question: the keys of the line editor
// (ui/line_editor.h), at most kNumberEntryLength characters. Enter hands the
// text to the check: taken, the answer is set; refused, the refusal stands
// in the field, the line starts afresh and the question stays open. Any key
// ends a standing refusal.
FieldStep applyFieldKey(FieldEntry& entry, const FieldQuestion& question, const Key& key, FieldAnswer& taken);

// The same for a question among others that stay on the screen once
// answered (a form): a field whose text was taken stays as it was last
// shown, unless a refusal stood in it; Enter alone then took the blank
// line, and the refusal goes.
FieldStep applyFormFieldKey(FieldEntry& entry, const FieldQuestion& question, const Key& key, FieldAnswer& taken);

// The field as the entry stands, in the current colours: the line, or the
// refusal over a blank field (nothing before the first key when there is
// none); the cursor on the cursor's cell. The prompt is not drawn.
void drawFieldAnswer(const FieldQuestion& question, const FieldEntry& entry);

// The prompt at its place, then the field.
void drawFieldQuestion(const FieldQuestion& question, const FieldEntry& entry);

// The keys of an open question on the upper status row (24), in the colours
// of the status line; the colours and the cursor stay as they were.
void showEditingHint();

// The status rows 24 and 25 as they stand, put back when it goes: the rows
// under the editing keys of questions opened on top of a screen.
class StatusRowsKept {
 public:
  StatusRowsKept();
  ~StatusRowsKept();
  StatusRowsKept(const StatusRowsKept&) = delete;
  StatusRowsKept& operator=(const StatusRowsKept&) = delete;

 private:
  Cell cells_[2][kScreenColumns];
};
