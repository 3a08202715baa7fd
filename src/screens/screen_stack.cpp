/*
 * Keeps up to ten screen objects with their owners and drives them each tick. current_ is set only
 * while a game scene runs its update or handles a message, or after a push until the next tick.
 * currentGameScene reads current_, so script requests (schedule, say, and errors through the
 * installed sink) reach a scene only during those calls and are dropped at other times.
 */
#include "screens/screen_stack.h"

#include <algorithm>

#include "common/error_report.h"
#include "common/instance.h"
#include "display/display_device.h"
#include "gfx/draw.h"
#include "platform/messages.h"
#include "screens/entry_points.h"
#include "screens/random.h"

namespace screens {
namespace {

void showErrorSink(const char* text) { showError(text); }

}  // namespace

ScreenStack::ScreenStack() : story_(kStoryStateSize, 0), scene_(common::kImageSize, 0) {
  common::Instance<ScreenStack>::install(this);
  // Error reports from common code go through showError, which only writes into a game scene that
  // is current at that moment.
  common::setErrorSink(showErrorSink);
  gfx::setSceneBuffer(scene_.data());
}

ScreenStack::~ScreenStack() {
  // The scene buffer is cleared only if it still points at this stack's block.
  if (gfx::sceneBuffer().pixels == scene_.data()) gfx::setSceneBuffer(nullptr);
  common::Instance<ScreenStack>::uninstall(this);
}

ScreenStack* stack() { return common::Instance<ScreenStack>::get(); }

void ScreenStack::push(ScreenObject* object, ScreenObject* owner) {
  // When the stack is full, the object is neither stored nor told through onPush.
  if (count_ >= kStackSize) return;
  entries_[size_t(count_)] = object;
  owners_[size_t(count_)] = owner;
  ++count_;
  // current_ becomes the pushed object, so requests made inside its onPush reach it if it is a
  // game scene.
  current_ = nullptr;
  if (object) {
    current_ = object;
    object->onPush();
  }
}

void ScreenStack::pop() {
  if (count_ == 0) return;
  --count_;
  // The entry is cleared before the owner hears of the pop, so the owner's handler already sees
  // the smaller stack.
  entries_[size_t(count_)] = nullptr;
  if (ScreenObject* owner = owners_[size_t(count_)]) {
    owners_[size_t(count_)] = nullptr;
    owner->onChildPopped();
  }
}

void ScreenStack::quit() {
  display::DisplayDevice* d = common::Instance<display::DisplayDevice>::get();
  if (d && d->platform()) d->platform()->postMessage(platform::Message{platform::kMsgClose, 0, 0, {}});
}

void ScreenStack::init(uint32_t seed, common::Routine enterFirstScene) {
  seedRandom(seed);
  std::fill(story_.begin(), story_.end(), 0);
  if (enterFirstScene) enterFirstScene();
}

void ScreenStack::tick() {
  const int n = count_;
  if (n > 0) {
    // current_ is set only around the update, so requests made from the top object's update are
    // served.
    current_ = entries_[size_t(n - 1)];
    if (current_) current_->update();
    current_ = nullptr;
  }
  if (count_ != n) return;  // the update pushed or popped: nothing drawn this tick
  for (int i = 0; i < n; ++i)
    if (entries_[size_t(i)]) entries_[size_t(i)]->draw();
  if (display::DisplayDevice* d = common::Instance<display::DisplayDevice>::get()) d->present();
}

void ScreenStack::route(uint32_t msg, uint32_t wparam, int32_t lparam) {
  if (count_ == 0 || entries_[size_t(count_ - 1)] == nullptr) return;
  const int n = count_;
  ScreenObject* topObject = entries_[size_t(n - 1)];
  const bool isScene = topObject->typeId() == kTypeGameScene;
  // Only a game scene becomes current_ while handling a message; other top objects leave it null.
  if (isScene) current_ = topObject;
  topObject->handleMessage(msg, wparam, lparam);
  if (count_ != n) return;  // current_ stays as the push or the handler left it
  if (isScene) current_ = nullptr;
}

namespace {
// Scans from the bottom, so the lowest game scene wins even when menus are above it.
ScreenObject* firstGameScene(const std::array<ScreenObject*, kStackSize>& entries, int count) {
  for (int i = 0; i < count; ++i)
    if (entries[size_t(i)] && entries[size_t(i)]->typeId() == kTypeGameScene) return entries[size_t(i)];
  return nullptr;
}
}  // namespace

int32_t ScreenStack::firstSceneStateSize() {
  ScreenObject* s = firstGameScene(entries_, count_);
  return s ? s->stateSize() : 0;
}

void ScreenStack::firstSceneSaveState(uint8_t* buffer) {
  if (ScreenObject* s = firstGameScene(entries_, count_)) s->saveState(buffer);
}

void ScreenStack::firstSceneRestoreState(const uint8_t* buffer) {
  if (ScreenObject* s = firstGameScene(entries_, count_)) s->restoreState(buffer);
}

GameSceneBase* ScreenStack::currentGameScene() const {
  // Returns null outside update, message handling and a fresh push, because current_ is null then.
  if (count_ == 0 || !current_ || current_->typeId() != kTypeGameScene) return nullptr;
  return dynamic_cast<GameSceneBase*>(current_);
}

void ScreenStack::schedule(common::Routine routine, int32_t delay) {
  if (GameSceneBase* s = currentGameScene()) s->schedule(routine, delay);
}

void ScreenStack::say(const char* sound, common::PageLines p1, common::PageLines p2, common::PageLines p3,
                      common::PageLines p4, common::PageLines p5) {
  if (GameSceneBase* s = currentGameScene()) s->requestText(sound, p1, p2, p3, p4, p5);
}

void stopGame() {
  if (ScreenStack* s = stack()) s->quit();
}

}  // namespace screens
