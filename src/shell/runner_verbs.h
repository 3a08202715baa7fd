// The headless runner's story verbs: `act look|talk|hand ROW` and `give ITEM ROW`
// play what a player does to use a verb or an item on a hotspot row (open the
// control panel, press the verb's button or open the inventory and take the item,
// then click a pixel of the row's actor that the hit test gives to that row), so
// that replays name story objects instead of pixels of the art. The panel and the
// inventory take their ticks to slide in and out; the verb runs over them.
#pragma once
#include <cstdint>
#include <string>

#include "platform/platform.h"
#include "shell/game_objects.h"

namespace shell {

class RunnerVerbs {
 public:
  RunnerVerbs(platform::Platform& platform, GameObjects& objects) : platform_(platform), objects_(objects) {}

  // Starts `act` (verb = the pointer mode of look, talk or hand) or `give`.
  void startAct(int32_t verb, int32_t row, int line);
  void startGive(int32_t item, int32_t row, int line);
  // `choose ANSWER`: in the open choice menu, the arrow keys to the answer whose
  // text (blanks round it aside) is ANSWER, then Enter, as a player picks it.
  void choose(const std::string& answer, int line);
  // After every tick: the next step, once the screens have come to it.
  void afterTick();

  bool running() const { return phase_ != Phase::kIdle; }

 private:
  enum class Phase { kIdle, kPanelOpening, kPanelClosing, kInventory, kBackToScene };

  // Moves to the phase; the headless run is held open while a verb is at work.
  void setPhase(Phase phase);
  bool sceneOnTop() const;
  void begin(bool give, int32_t value, int32_t row, int line);
  void pressPanelButton(int button);
  void clickRow();
  void post(uint32_t msg, uint32_t wparam, int x, int y);
  void click(int x, int y);
  void fail(const std::string& what);
  void fail(const char* verb, const std::string& what);

  platform::Platform& platform_;
  GameObjects& objects_;
  Phase phase_ = Phase::kIdle;
  bool give_ = false;
  int32_t value_ = 0;  // the verb's mode, or the item
  int32_t row_ = 0;
  int line_ = 0;
  int ticks_ = 0;  // ticks the verb has run
};

}  // namespace shell
