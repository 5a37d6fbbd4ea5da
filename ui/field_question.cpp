/*
 * Handles a typed question one key at a time, without reading the keyboard itself. The caller
 * keeps a FieldEntry, passes it with each key to applyFieldKey or applyFormFieldKey, and draws it
 * with drawFieldAnswer; the returned step tells whether the question is still open. The entry's
 * keyTyped flag decides whether the line or a refusal is drawn. The status row functions show the
 * editing keys and put the covered rows back.
 */
#include "ui/field_question.h"

#include <algorithm>

#include "ui/screen_text.h"
#include "ui/ui_settings.h"

namespace {

// The keys of an open question, on the upper status row while it is open.
constexpr int kHintRow = kScreenRows - 1;
constexpr int kHintColumn = 10;
const char* const kEditingHintEnglish = "Enter: accept   Esc: cancel   \x1B \x1A Home End Del Backspace: edit";
// The literals are split because a hex escape takes every hex digit after it: joined, \x82 and the
// "e" would be read as \x82e.
const char* const kEditingHintFrench =
    "Entr\x82" "e : valider   \x90" "chap : annuler   \x1B \x1A D\x82" "but Fin Suppr : corriger";

}  // namespace

FieldAnswer takenAnswer(double value) {
  FieldAnswer answer;
  answer.taken = true;
  answer.value = value;
  return answer;
}

FieldAnswer refusedAnswer(const std::string& refusal) {
  FieldAnswer answer;
  answer.refusal = refusal;
  return answer;
}

int answerColumn(const FieldQuestion& question) {
  return question.column + static_cast<int>(question.prompt.size());
}

std::size_t answerWidth(const FieldQuestion& question) {
  const int last = std::min(question.lastColumn, kScreenColumns);
  // From column 5 a prompt of 20 characters puts the answer at 25, which leaves 56 cells up to
  // column 80. The minimum of 1 is applied before the cast, as a negative width would become a
  // huge unsigned one.
  return static_cast<std::size_t>(std::max(last - answerColumn(question) + 1, 1));
}

FieldStep applyFieldKey(FieldEntry& entry, const FieldQuestion& question, const Key& key, FieldAnswer& taken) {
  entry.keyTyped = true;
  entry.refusal.clear();
  switch (applyLineKey(entry.line, key, kNumberEntryLength, answerWidth(question))) {
    case LineKeyResult::Editing:
      return FieldStep::Editing;
    case LineKeyResult::Cancelled:
      return FieldStep::Cancelled;
    case LineKeyResult::Accepted:
      break;
  }
  // A question without a check takes any text, with the value 0. The caller's answer is written
  // only when the text is taken.
  const FieldAnswer answer = question.check ? question.check(entry.line.text) : takenAnswer(0.0);
  if (answer.taken) {
    taken = answer;
    return FieldStep::Taken;
  }
  // The typed text gives way to the refusal; the question is asked again.
  entry = FieldEntry{};
  // Set after the reset, which would otherwise wipe it; the reset also clears keyTyped, so the
  // refusal is drawn instead of an empty line.
  entry.refusal = answer.refusal;
  return FieldStep::Editing;
}

FieldStep applyFormFieldKey(FieldEntry& entry, const FieldQuestion& question, const Key& key, FieldAnswer& taken) {
  // Copied before the key is applied, because even Enter sets keyTyped and clears the refusal.
  const FieldEntry shown = entry;
  const FieldStep step = applyFieldKey(entry, question, key, taken);
  if (step == FieldStep::Taken && (shown.keyTyped || shown.refusal.empty())) entry = shown;
  return step;
}

void drawFieldAnswer(const FieldQuestion& question, const FieldEntry& entry) {
  const int row = question.row;
  const int column = answerColumn(question);
  const std::size_t width = answerWidth(question);
  if (entry.keyTyped) {
    drawLineEdit(entry.line, row, column, width);
    return;
  }
  if (!entry.refusal.empty()) {
    putText(row, column, std::string(width, ' '));
    putText(row, column, entry.refusal.substr(0, width));
  }
  // With no key typed and no refusal, the field's cells are left untouched and only the cursor
  // moves.
  screen::locate(row, column);
}

void drawFieldQuestion(const FieldQuestion& question, const FieldEntry& entry) {
  printAt(question.row, question.column, question.prompt);
  drawFieldAnswer(question, entry);
}

// Must be constructed before showEditingHint runs, or the hint itself would be saved and put back.
StatusRowsKept::StatusRowsKept() {
  for (int r = 0; r < 2; ++r) {
    for (int c = 0; c < kScreenColumns; ++c) cells_[r][c] = screen::cellAt(kHintRow + r, c + 1);
  }
}

StatusRowsKept::~StatusRowsKept() {
  for (int r = 0; r < 2; ++r) {
    for (int c = 0; c < kScreenColumns; ++c) screen::setCell(kHintRow + r, c + 1, cells_[r][c]);
  }
}

void showEditingHint() {
  const int foreground = screen::foreground();
  const int background = screen::background();
  const int row = screen::cursorRow();
  const int column = screen::cursorColumn();
  screen::setColours(colour::kBrightWhite, uiSettings.statusBackground);
  // The whole row is blanked first, so nothing of the old status text remains beside the hint.
  putText(kHintRow, 1, std::string(kScreenColumns, ' '));
  putText(kHintRow, kHintColumn, uiSettings.language == Language::French ? kEditingHintFrench : kEditingHintEnglish);
  screen::setColours(foreground, background);
  screen::locate(row, column);
}
