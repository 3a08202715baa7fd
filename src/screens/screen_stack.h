// The ScreenStack holds up to ten screen objects. Each tick the topmost updates,
// all draw bottom to top, and the frame is presented; window messages go to the
// topmost only. It also owns the engine's two work blocks (the StoryState and the
// SceneBuffer) and knows which game scene is current for the scripts' requests.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "common/types.h"
#include "screens/screen_object.h"

namespace screens {

constexpr int kStackSize = 10;
constexpr int kStoryStateSize = 8000;

class ScreenStack {
 public:
  ScreenStack();
  ~ScreenStack();
  ScreenStack(const ScreenStack&) = delete;
  ScreenStack& operator=(const ScreenStack&) = delete;

  // Puts an object on top (ignored when ten are stacked) and calls its onPush.
  void push(ScreenObject* object, ScreenObject* owner = nullptr);
  // Removes the top entry and tells its owner.
  void pop();
  // Asks the window to close: every quit of the game ends here.
  void quit();
  // Engine start-up: seeds the random numbers, clears the StoryState and calls the
  // routine that enters the first scene (the scene switch, which lives above).
  void init(uint32_t seed, common::Routine enterFirstScene);
  // One frame: update the top, draw all, present. Stops early if the update pushed
  // or popped.
  void tick();
  // Hands a window message to the top object.
  void route(uint32_t msg, uint32_t wparam, int32_t lparam);

  // The lowest game scene on the stack, for saving and restoring.
  int32_t firstSceneStateSize();
  void firstSceneSaveState(uint8_t* buffer);
  void firstSceneRestoreState(const uint8_t* buffer);

  // Requests of the scripts, served only while a game scene is current.
  void schedule(common::Routine routine, int32_t delay);
  void say(const char* sound, common::PageLines p1, common::PageLines p2, common::PageLines p3,
           common::PageLines p4, common::PageLines p5);
  // The current game scene, or null when the current object is not one.
  GameSceneBase* currentGameScene() const;

  int count() const { return count_; }
  ScreenObject* entry(int i) const { return (i >= 0 && i < count_) ? entries_[size_t(i)] : nullptr; }
  ScreenObject* top() const { return count_ > 0 ? entries_[size_t(count_ - 1)] : nullptr; }
  ScreenObject* currentScene() const { return current_; }

  uint8_t* storyState() { return story_.data(); }
  uint8_t* sceneBuffer() { return scene_.data(); }

 private:
  std::array<ScreenObject*, kStackSize> entries_{};
  std::array<ScreenObject*, kStackSize> owners_{};
  int count_ = 0;
  ScreenObject* current_ = nullptr;
  std::vector<uint8_t> story_;
  std::vector<uint8_t> scene_;
};

// The running game's stack (null before the shell or a test builds one).
ScreenStack* stack();

// Stops the game when an engine routine cannot go on: asks the window to close.
// The work blocks stay allocated until the stack itself is destroyed, so the rest
// of the tick that called it draws from valid memory.
void stopGame();

}  // namespace screens
