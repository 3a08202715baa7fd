// A game scene makes one location live: it runs the scene script's start
// routine when pushed, counts down its 40 timer slots and calls the routines
// that fall due, turns clicks and keys into walks and hotspot handler calls,
// hosts the text box its script speaks in, and copies the composed scene
// picture into the FrameBuffer every tick. Four variants share the class:
//   Play   - a normal playable location;
//   Cut    - the opening: no pointer, no text box; a click, Enter or Esc skips;
//   Hook   - a Play scene whose script can arm a one-shot input hook;
//   Answer - a Play scene that receives the choice menu's answer.
#pragma once
#include <array>
#include <memory>
#include <string>

#include "actors/actor.h"
#include "scene/script_model.h"
#include "scene/text_box.h"
#include "screens/screen_object.h"

namespace scene {

enum class SceneVariant { Play, Cut, Hook, Answer };

using AnswerRoutine = int32_t (*)(int32_t index);

// The resource and actor operations a scene entry needs. They start as the real
// ones (the resource manager's volume, the engine's hero); tests install their
// own, and a null entry is skipped.
struct EngineLinks {
  int32_t (*fileVolume)(const char* volume, const char* sceneFile) = nullptr;
  void (*closeVolume)() = nullptr;
  actors::Actor* (*heroActor)() = nullptr;
  // Whether the actor's control has a walk graph (a click then walks by path search).
  bool (*hasWalkGraph)(const actors::Actor* actor) = nullptr;
};
EngineLinks& engineLinks();
// The links to the real resource manager and actors.
EngineLinks realEngineLinks();

// What the story checks in a saved story state beyond the engine's own checks
// (the actor slots its scenes use, their SceneArea words): installed by the
// story's registry; true when the scene may be entered with it.
using StoryStateCheck = bool (*)(const char* volume, const char* sceneFile, const uint8_t* story);
void setStoryStateCheck(StoryStateCheck check);

constexpr int kTimerSlots = 40;
constexpr int32_t kSceneStateSize = 8428;
constexpr int32_t kCommandLevel = 7;
constexpr int32_t kCmdStepToward = 5, kCmdWalkDirection = 6, kCmdWalkTo = 7;

struct TimerSlot {
  common::Routine routine = nullptr;  // none: the slot is free
  int32_t delay = 0;
};

class GameScene : public screens::GameSceneBase {
 public:
  GameScene(const char* volume, const char* sceneFile, StartRoutine start, SceneVariant variant = SceneVariant::Play,
            AnswerRoutine answer = nullptr);
  ~GameScene() override;

  int32_t onPush() override;
  int32_t onChildPopped() override;
  int32_t stateSize() override { return kSceneStateSize; }
  // The 8428-byte image: names 14 + 14, the spare area, the global flags, the StoryState.
  void saveState(uint8_t* image) override;
  // Takes an image already checked with validState and requests the saved scene.
  void restoreState(const uint8_t* image) override;
  void update() override;
  void draw() override;
  void handleMessage(uint32_t msg, uint32_t wparam, int32_t lparam) override;
  int32_t contains(int32_t, int32_t) override { return 1; }
  int32_t getBounds(common::ScreenRect& bounds) override;

  void schedule(common::Routine routine, int32_t delay) override;
  void requestText(const char* sound, common::PageLines p1, common::PageLines p2, common::PageLines p3,
                   common::PageLines p4, common::PageLines p5) override;
  bool textRequested() const override { return textRequested_ != 0; }
  // The page of the text request that the box shows now (the first while the box
  // is still to come), or null; and the request's sound name. For the runner's
  // state line and the tests.
  common::PageLines shownPage() const;
  const std::string& requestedSound() const { return sound_; }

  // The choice menu's answer; the next update passes it to the answer routine.
  void deliverAnswer(int32_t index) { pendingAnswer_ = index; }
  void setAnswerRoutine(AnswerRoutine answer) { answer_ = answer; }

  // Drops every timed routine of the scene (tests that click its rows without its
  // own events speaking in between).
  void dropTimers() { clearTimers(); }

  // The index of the topmost actor with an opaque pixel at (x, y), or -1.
  static int32_t hitTest(int x, int y);
  // Whether a saved image names a known scene and holds a usable actor list, a
  // hero's state the actor code accepts, and a story state the story accepts.
  static bool validState(const uint8_t* image);

  SceneVariant variant() const { return variant_; }
  const std::string& volume() const { return volume_; }
  const std::string& sceneFile() const { return sceneFile_; }
  const TimerSlot& timer(int i) const { return timers_[size_t(i)]; }
  TextBox* textBox() const { return textBox_.get(); }
  int32_t pendingAnswer() const { return pendingAnswer_; }
  int restoredActorCount() const { return restoredCount_; }

 private:
  void enter();
  void clearTimers();
  void timerTick();
  void runDueRoutines();
  void playUpdate();
  void cutUpdate();
  void closeText();
  void playInput(uint32_t msg, uint32_t wparam);
  void cutInput(uint32_t msg, uint32_t wparam);
  void pressKey(uint32_t key);
  void click();
  void walkInDirection(int32_t direction);
  void walkTo(int x, int y);
  void verbClick(int x, int y, VerbColumn column);
  void itemClick(int x, int y, int32_t item);
  int32_t hotspotRow(int x, int y) const;

  std::string volume_, sceneFile_;
  StartRoutine start_;
  SceneVariant variant_;
  AnswerRoutine answer_;
  std::array<TimerSlot, kTimerSlots> timers_{};
  std::array<actors::Actor*, 20> restoredActors_{};
  int32_t restoredCount_ = 0;
  int32_t restart_ = 0;
  int32_t textRequested_ = 0, textCreated_ = 0;
  std::string sound_;
  bool hasSound_ = false;
  std::array<common::PageLines, 5> pages_{};
  std::unique_ptr<TextBox> textBox_;
  int32_t pendingAnswer_ = -1;
  ScriptContext context_{};
};

}  // namespace scene
