/*
 * Runs pop-up lists and a notice over the screen as it stands. A pop-up saves the cells it will
 * cover, draws its box and then runs its loop; the saved cells go back as the function returns.
 * The list loop hands each key to choiceKey, keeps the list that comes back and draws from it.
 * Entries count from 1, so 0 is free to mean that nothing was chosen.
 */
#include "ui/pick_list.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "ui/ui_settings.h"
#include "platform/keyboard.h"
#include "platform/screen.h"
#include "ui/choice_list.h"
#include "ui/marked_text.h"
#include "ui/modal_loop.h"
#include "ui/screen_text.h"
#include "ui/shell_state.h"
#include "ui/windows.h"

namespace {

// A pop-up's rectangle, its shadow included, saved while it is open.
class SavedRectangle {
 public:
  // The order is left, right, top, bottom, whereas drawDialogBox takes top, left, bottom, right.
  // The object must be made before the box is drawn, or the box itself would be put back.
  SavedRectangle(int left, int right, int top, int bottom)
      : left_(left), right_(right), top_(top), bottom_(bottom) {
    buffer_.resize(static_cast<std::size_t>(regionBytes(left, right, top, bottom)) + 1);
    saveRegion(left_, right_, top_, bottom_, buffer_, displaySegment());
  }
  ~SavedRectangle() { restoreRegion(left_, right_, top_, bottom_, buffer_, displaySegment()); }
  SavedRectangle(const SavedRectangle&) = delete;
  SavedRectangle& operator=(const SavedRectangle&) = delete;

 private:
  int left_, right_, top_, bottom_;
  RegionBuffer buffer_;
};

// Draws a box in the box colours with a black shadow and the UI string of
// the title bracketed on its top edge; the UI string itself stays as it is.
void drawDialogBox(int top, int left, int bottom, int right, UiString titleString) {
  std::string title = uiSettings.uiStrings[static_cast<std::size_t>(titleString)];
  drawBox(static_cast<float>(top), static_cast<float>(left), static_cast<float>(bottom),
          static_cast<float>(right), uiSettings.boxForeground, uiSettings.boxBackground, colour::kBlack, title);
}

}  // namespace

int pickList(std::span<const std::string> labels, int left, int top, const std::string& marker) {
  if (labels.empty()) return 0;
  const MenuColours colours = currentMenuColours();
  std::size_t longest = 0;
  // The size counts the marker too: "^Venus" has 6 characters, so G is 5 and the width 7.
  for (const std::string& label : labels) longest = std::max(longest, label.size());
  // G + 2 blanks, G being the greatest label length less one.
  const ChoiceLayout layout{top, left, static_cast<int>(longest) + 1};
  ChoiceList list = makeChoiceList(labels, marker);
  int chosen = 0;
  runModal({[&] { drawChoiceList(list, labels, layout, marker, colours); },
            [&](const Key& key) {
              const ChoiceStep step = choiceKey(list, foldKey(key));
              switch (step.outcome) {
                case ChoiceOutcome::Moved:
                  list = step.list;
                  return ModalAction::Stay;
                case ChoiceOutcome::Chosen:
                  // A hot letter can choose an entry other than the highlighted one, so the new
                  // list is taken over before its current entry is read.
                  list = step.list;
                  chosen = list.current;
                  return ModalAction::Close;
                case ChoiceOutcome::Escape:
                  return ModalAction::Close;
                default:
                  return ModalAction::Beep;
              }
            }});
  return chosen;
}

int pickPlanet(const PlanetChoices& labels) {
  // Two columns and one row more than the box below, for its shadow.
  SavedRectangle saved(30, 50, 8, 21);
  drawDialogBox(8, 30, 20, 48, UiString::PlanetBoxTitle);
  // Element 0 is skipped, so entry 1 is labels[1] and the result is the item number itself.
  const std::span<const std::string> choices(labels.data() + 1, kPlanetChoiceCount);
  return pickList(choices, 33, 10, "^");
}

void showNotice() {
  SavedRectangle saved(20, 62, 10, 16);
  drawDialogBox(10, 20, 15, 60, UiString::NoticeBoxTitle);
  screen::setColours(uiSettings.boxForeground, uiSettings.boxBackground);
  screen::locate(12, 25);
  screen::print(shellState.noticeText);
  screen::locate(13, 26);
  screen::print(uiText(UiString::NoticePressKey));
  // Any key closes the notice.
  runKeyPrompt();
  setNormalColours();
}
