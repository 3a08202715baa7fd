/*
 * Drives the runner's act, give and choose commands by posting the key and mouse messages a player
 * would produce. afterTick then advances one step per tick as the screen stack reaches each
 * expected state. begin checks whether the pointer is already in the right mode; if not, it opens
 * the control panel, and the phase walks through panel, inventory and back to the scene. The walk
 * ends in clickRow, which clicks a visible pixel of the hotspot actor. Any failure prints the
 * script line and posts a quit carrying 2.
 */
#include "shell/runner_verbs.h"

#include <cstdio>
#include <algorithm>
#include <cstdlib>

#include "actors/layer_list.h"
#include "common/codepage.h"
#include "platform/headless_platform.h"
#include "scene/control_panel.h"
#include "scene/game_scene.h"
#include "scene/inventory_window.h"
#include "scene/pointer_cursor.h"
#include "scene/script_model.h"

namespace shell {
namespace {

// Counted from begin across all phases, not per phase.
constexpr int kPatience = 300;  // ticks a verb may take before it is given up
constexpr int kRowPitch = 26, kButtonCentre = 12;

const char* verbName(bool give) { return give ? "give" : "act"; }

// A pixel of the actor that the hit test gives to it (the one nearest the middle
// of its picture), or false when none of it shows.
bool visiblePixel(const actors::Actor* actor, int* px, int* py) {
  const actors::LayerList& list = actors::layerList();
  const int index = list.indexOf(actor);
  // An actor not found in the layer list, or without a rectangle, has no pixel.
  if (index < 0 || !actor->rect) return false;
  const common::ScreenRect& r = *actor->rect;
  const int cx = r.x + r.width / 2, cy = r.y + r.height / 2;
  long best = -1;
  // The scan is clipped to the screen. It keeps the pixel whose hit test returns this actor's
  // layer index and that lies closest, by squared distance, to the rectangle's centre; a 20x20
  // rectangle at (10,10) has its centre at (20,20).
  for (int y = std::max<int>(0, r.y); y < std::min<int>(common::kScreenHeight, r.y + r.height); ++y)
    for (int x = std::max<int>(0, r.x); x < std::min<int>(common::kScreenWidth, r.x + r.width); ++x) {
      const long d = long(x - cx) * (x - cx) + long(y - cy) * (y - cy);
      if ((best < 0 || d < best) && scene::GameScene::hitTest(x, y) == index) {
        best = d;
        *px = x;
        *py = y;
      }
    }
  return best >= 0;
}

}  // namespace

void RunnerVerbs::setPhase(Phase phase) {
  phase_ = phase;
  // Only the headless platform is told; it keeps the run open while the phase is not idle.
  if (auto* headless = dynamic_cast<platform::HeadlessPlatform*>(&platform_)) headless->holdOpen(phase != Phase::kIdle);
}

bool RunnerVerbs::sceneOnTop() const {
  screens::ScreenObject* top = objects_.stack.top();
  return top && top->typeId() == screens::kTypeGameScene;
}

void RunnerVerbs::startAct(int32_t verb, int32_t row, int line) { begin(false, verb, row, line); }
void RunnerVerbs::startGive(int32_t item, int32_t row, int line) { begin(true, item, row, line); }

void RunnerVerbs::begin(bool give, int32_t value, int32_t row, int line) {
  give_ = give;
  value_ = value;
  row_ = row;
  line_ = line;
  ticks_ = 0;
  // Resetting to idle first drops any verb still in progress.
  setPhase(Phase::kIdle);
  if (!sceneOnTop()) return fail("another screen lies over the scene");
  auto* scene = dynamic_cast<scene::GameScene*>(objects_.stack.top());
  if (scene && scene->textRequested()) return fail("a text box is open");
  const scene::PointerCursor& pointer = objects_.pointer;
  if (give_ && !scene::hasItem(value_)) return fail("item " + std::to_string(value_) + " is not held");
  // No panel trip is needed when give's pointer already holds the item, or when act's pointer
  // holds no item and is already in the verb's mode.
  const bool ready = give_ ? pointer.heldItem() == value_ : (pointer.itemFlag() == 0 && pointer.mode() == value_);
  if (ready) return clickRow();
  post(platform::kMsgKeyDown, platform::kVkEscape, 0, 0);  // the control panel
  setPhase(Phase::kPanelOpening);
}

void RunnerVerbs::choose(const std::string& answer, int line) {
  line_ = line;
  const scene::ChoiceMenu& menu = objects_.choiceMenu;
  if (objects_.stack.top() != &menu) return fail("choose", "no choice menu is open");
  const auto trimmed = [](std::string s) {
    const size_t first = s.find_first_not_of(' '), last = s.find_last_not_of(' ');
    return first == std::string::npos ? std::string() : s.substr(first, last - first + 1);
  };
  for (int i = 0; i < menu.answerCount(); ++i) {
    // Menu answers are converted from code page 866 to UTF-8 before the comparison; the first
    // matching answer is chosen.
    if (trimmed(common::utf8From866(menu.answer(i).c_str())) != trimmed(answer)) continue;
    const uint32_t key = i < menu.selection() ? platform::kVkUp : platform::kVkDown;
    // Steps from the current selection: with the selection at 3 and the answer at 1, Up is pressed
    // twice.
    for (int n = std::abs(i - menu.selection()); n > 0; --n) {
      post(platform::kMsgKeyDown, key, 0, 0);
      post(platform::kMsgKeyUp, key, 0, 0);
    }
    post(platform::kMsgKeyDown, platform::kVkReturn, 0, 0);
    post(platform::kMsgKeyUp, platform::kVkReturn, 0, 0);
    return;
  }
  fail("choose", "the menu has no answer '" + answer + "'");
}

void RunnerVerbs::afterTick() {
  if (phase_ == Phase::kIdle) return;
  if (++ticks_ > kPatience) return fail("the screens did not come to it");
  const screens::ScreenObject* top = objects_.stack.top();
  switch (phase_) {
    case Phase::kPanelOpening:
      // The panel must be on top and no longer busy before its buttons are clicked.
      if (top == &objects_.panel && !objects_.panel.busy()) {
        // Act presses button kButtonWalk + value_ - 1, so a mode value of 1 maps to kButtonWalk
        // itself.
        pressPanelButton(give_ ? scene::kButtonInventory : scene::kButtonWalk + value_ - 1);
        setPhase(give_ ? Phase::kInventory : Phase::kPanelClosing);
      }
      return;
    case Phase::kPanelClosing:
      if (sceneOnTop()) clickRow();
      return;
    case Phase::kInventory:
      if (top != &objects_.inventory) return;
      // The item becomes held after a cell click on an earlier tick; Escape then closes the
      // inventory.
      if (objects_.pointer.heldItem() == value_) {
        post(platform::kMsgKeyDown, platform::kVkEscape, 0, 0);
        setPhase(Phase::kBackToScene);
        return;
      }
      // Clicks the centre of the first cell holding the item; a later tick checks whether it is
      // now held.
      for (int c = 0; c < scene::kInventoryColumns; ++c)
        for (int r = 0; r < scene::kInventoryRows; ++r)
          if (const scene::InventoryCell& cell = objects_.inventory.cell(c, r); cell.item == value_)
            return click(cell.x + kButtonCentre, cell.y + kButtonCentre);
      return fail("item " + std::to_string(value_) + " is not in the inventory");
    case Phase::kBackToScene:
      if (sceneOnTop()) clickRow();
      return;
    case Phase::kIdle:
      return;
  }
}

void RunnerVerbs::pressPanelButton(int button) {
  // Buttons run down two columns of six. Button 8 is column 1, row 2, and is clicked at rightX() +
  // 12, kTop + 26 * 2 + 12.
  const int column = button / 6, row = button % 6;
  const int x = (column == 0 ? objects_.panel.leftX() : objects_.panel.rightX()) + kButtonCentre;
  click(x, scene::ControlPanel::kTop + kRowPitch * row + kButtonCentre);
}

void RunnerVerbs::clickRow() {
  // Set to idle before the click, so the verb counts as finished once the click is posted.
  setPhase(Phase::kIdle);
  const actors::Actor* const* rows = scene::sceneEngineTable().hotspots;
  int count = 0;
  while (rows && rows[count]) ++count;
  if (row_ >= count) return fail("the scene has no hotspot row " + std::to_string(row_));
  int x = 0, y = 0;
  if (!visiblePixel(rows[row_], &x, &y)) return fail("no pixel of hotspot row " + std::to_string(row_) + " shows");
  click(x, y);
}

void RunnerVerbs::post(uint32_t msg, uint32_t wparam, int x, int y) {
  platform_.postMessage(platform::Message{msg, wparam, platform::packPoint(x, y), {}, 0});
}

void RunnerVerbs::click(int x, int y) {
  // The move comes first so the pointer stands on the spot when the button goes down.
  post(platform::kMsgMouseMove, 0, x, y);
  post(platform::kMsgLButtonDown, platform::kButtonLeft, x, y);
  post(platform::kMsgLButtonUp, 0, x, y);
}

void RunnerVerbs::fail(const std::string& what) { fail(verbName(give_), what); }

void RunnerVerbs::fail(const char* verb, const std::string& what) {
  setPhase(Phase::kIdle);
  std::fprintf(stderr, "kalivera: line %d: %s: %s\n", line_, verb, what.c_str());
  // Asks the platform to quit with 2 once the error line is printed.
  platform_.postMessage(platform::Message{platform::kMsgQuit, 2, 0, {}, 0});
}

}  // namespace shell
