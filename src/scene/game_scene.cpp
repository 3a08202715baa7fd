/*
 * Runs one scene location from entry to exit. On push it leaves the previous scene, empties the
 * hero's commands unless a save is being restored, runs the start routine with the scene's volume
 * open, and installs the actor hooks from the engine table. Each update either serves the text
 * box, the pending answer or a scene switch, or restarts restored actors and moves timer slots
 * into the shared pending routine list and runs them. Clicks and keys become hero walk commands or
 * hotspot handler calls. The save image is built from the shared SaveRecord and read back into it.
 */
#include "scene/game_scene.h"

#include "actors/barrier.h"
#include "actors/hero.h"
#include "actors/scene_hooks.h"
#include "common/instance.h"
#include "resources/resource_manager.h"

#include <cstring>

#include "actors/layer_list.h"
#include "actors/state_check.h"
#include "common/le.h"
#include "gfx/draw.h"
#include "platform/messages.h"
#include "scene/control_panel.h"
#include "scene/pointer_cursor.h"
#include "scene/save_menu.h"
#include "scene/scene_switch.h"
#include "screens/key_help_screen.h"
#include "screens/screen_stack.h"

namespace scene {
namespace {

// ActorState words the scene touches when it empties the hero's commands.
constexpr int kStateDepth = 0, kStateArgumentTop = 4, kStateFlags = 8;
// Cleared on entry, unless a save is being restored, so that the hero does not go on with commands
// from the last scene.
constexpr uint32_t kFlagCommandsRunning = 1u << 5;
// The hero's animation slots from 8 to 19 are cleared on each entry; the start routine can then
// fill them again.
constexpr int kFirstActionAnimation = 8, kLastAnimation = 19;

// Save image layout.
constexpr int kImageVolume = 0, kImageSceneFile = 14, kImageArea = 28, kImageFlags = 128, kImageStory = 428;

// These pointer helpers do nothing when there is no pointer cursor.
PointerCursor* pointer() { return pointerCursor(); }

void showPointer() {
  if (PointerCursor* p = pointer()) p->showPointer();
}

void hidePointer() {
  if (PointerCursor* p = pointer()) p->hidePointer();
}

// Pushes the object with a null owner. It does nothing when there is no stack or no object.
void pushWithoutOwner(screens::ScreenObject* object) {
  screens::ScreenStack* s = screens::stack();
  if (s && object) s->push(object, nullptr);
}

// The same menu object serves both saving and restoring; its mode is set before each push.
void openSaveMenu(int32_t mode) {
  if (SaveMenu* m = saveMenu()) {
    m->setMode(mode);
    pushWithoutOwner(m);
  }
}

// The hero is the layer list entry at the index held in the list's hero index word.
actors::Actor* heroOnList() {
  const actors::LayerList& list = actors::layerList();
  return list.at(list.heroIndexWord.get());
}

// Sends one command at kCommandLevel to the hero. It is skipped when there is no hero on the list
// or no giveCommands entry in the engine table.
void giveHero(int32_t opcode, const int32_t* block) {
  SceneEngineTable& engine = sceneEngineTable();
  actors::Actor* hero = heroOnList();
  if (!hero || !engine.giveCommands) return;
  const CommandRequest command{opcode, block};
  engine.giveCommands(hero, kCommandLevel, 1, &command);
}

// A name of the save image: a zero must end it within its 14 bytes.
bool terminatedName(const uint8_t* bytes) { return std::memchr(bytes, 0, kSavedNameSize) != nullptr; }

// Null means that validState makes no story check of its own; setStoryStateCheck installs one.
StoryStateCheck g_storyCheck = nullptr;

}  // namespace

namespace {
// Gives 0 when no resource manager is installed.
int32_t openVolume(const char* volume, const char* sceneFile) {
  resources::ResourceManager* m = common::Instance<resources::ResourceManager>::get();
  return m ? m->fileVolume(volume, sceneFile) : 0;
}
void closeVolume() {
  if (resources::ResourceManager* m = common::Instance<resources::ResourceManager>::get()) m->close();
}
bool controlHasWalkGraph(const actors::Actor* actor) {
  return actor && actor->control && actor->control->walkGraph;
}
}  // namespace

// The actor machinery reads the scene's hotspot rows and routine table through its
// hooks; a start routine has just installed them in the engine table.
static void installActorHooks(const SceneEngineTable& engine) {
  // The hotspot rows run up to the first null entry, with at most 64 counted.
  actors::SceneHooks hooks;
  hooks.hotspotList = engine.hotspots;
  int32_t rows = 0;
  while (engine.hotspots && rows < 64 && engine.hotspots[rows]) ++rows;
  hooks.hotspotCount = rows;
  hooks.sceneRoutines = engine.routines;
  // A routine count is only passed on when a routine table is present.
  hooks.sceneRoutineCount = engine.routines ? engine.routineCount : 0;
  hooks.hero = engine.hero;
  actors::setSceneHooks(hooks);
}

// The default links, which engineLinks copies once on its first call. Tests then overwrite single
// fields of the returned struct.
EngineLinks realEngineLinks() { return EngineLinks{openVolume, closeVolume, actors::heroActor, controlHasWalkGraph}; }

EngineLinks& engineLinks() {
  static EngineLinks links = realEngineLinks();
  return links;
}

// Null names are stored as empty strings, so c_str never gives null in enter.
GameScene::GameScene(const char* volume, const char* sceneFile, StartRoutine start, SceneVariant variant,
                     AnswerRoutine answer)
    : volume_(volume ? volume : ""), sceneFile_(sceneFile ? sceneFile : ""), start_(start), variant_(variant),
      answer_(answer) {}

GameScene::~GameScene() = default;

int32_t GameScene::getBounds(common::ScreenRect& bounds) {
  bounds = {0, 0, int16_t(common::kScreenWidth), int16_t(common::kScreenHeight)};
  return 0;
}

// ---- Entering -------------------------------------------------------------

void GameScene::clearTimers() {
  // Besides the 40 timer slots, this also empties the pending routine list in sceneControl, so no
  // routine that is already due can run after it.
  timers_.fill(TimerSlot{});
  for (common::Routine& r : sceneControl().pendingRoutines) r = nullptr;
}

// A Cut scene hides the pointer before entry, a Hook scene shows it before entry, and Play and
// Answer scenes show it only after the start routine. A Cut scene keeps its text and restart flags
// as they are.
int32_t GameScene::onPush() {
  const bool cut = variant_ == SceneVariant::Cut;
  if (cut) hidePointer();
  if (variant_ == SceneVariant::Hook) showPointer();
  if (!cut) {
    textRequested_ = textCreated_ = 0;
    restart_ = 0;
  }
  enter();
  if (variant_ == SceneVariant::Play || variant_ == SceneVariant::Answer) showPointer();
  return 1;
}

void GameScene::enter() {
  SceneControl& control = sceneControl();
  SceneEngineTable& engine = sceneEngineTable();
  const bool cut = variant_ == SceneVariant::Cut;
  // The leave routine armed by the scene before runs once and is then cleared, so it cannot run
  // again on a later entry.
  if (common::Routine leave = control.leaveRoutine) {
    leave();
    control.leaveRoutine = nullptr;
  }
  clearTimers();
  actors::Actor* hero = engineLinks().heroActor ? engineLinks().heroActor() : nullptr;
  engine.hero = hero;
  // The hero comes from the links, so the engine table's hero slot is null when no hero is found.
  if (hero)
    for (int i = kFirstActionAnimation; i <= kLastAnimation; ++i) hero->animations[i] = nullptr;
  const int32_t restored = control.restored;
  // On a fresh entry the hero's command depth and argument top are set to 0 and its running flag
  // is cleared. A restored game (restored == 1) keeps the saved command state instead.
  if (restored != 1 && hero && hero->state) {
    common::writeLe32(hero->state + kStateDepth, 0);
    common::writeLe32(hero->state + kStateArgumentTop, 0);
    common::writeLe32(hero->state + kStateFlags, common::readLe32(hero->state + kStateFlags) & ~kFlagCommandsRunning);
  }
  restoredCount_ = 0;
  // The restored value is taken before control.restored is reset below, so the start routine still
  // sees whether this entry restores a save.
  context_ = ScriptContext{&control, &textServices(), &engine, &reservedServices(), &scriptServices(), &saveRecord(),
                           restored};
  const EngineLinks& links = engineLinks();
  if (links.fileVolume) links.fileVolume(volume_.c_str(), sceneFile_.c_str());  // a failure shows in the loads
  if (start_) start_(context_);
  // This must run after the start routine, because that routine fills the hotspot rows and the
  // routine table in the engine table.
  installActorHooks(engine);
  if (links.closeVolume) links.closeVolume();
  // The reset keeps the next entry from also counting as a restore.
  control.restored = 0;
  // After a restore, every listed actor with a state is kept, up to 20 of them, and restart_ is
  // set. The next playUpdate then runs their saved commands through runCommands.
  if (restored == 1 && !cut) {
    const actors::LayerList& list = actors::layerList();
    for (int i = 0; i < list.count(); ++i) {
      actors::Actor* a = list.entries[i];
      if (a && a->state && restoredCount_ < int32_t(restoredActors_.size())) {
        restoredActors_[size_t(restoredCount_++)] = a;
        restart_ = 1;
      }
    }
  }
}

// When a screen pushed over the scene closes, every timed and due routine is dropped. Outside Cut,
// any text request and pending restart are dropped too.
int32_t GameScene::onChildPopped() {
  clearTimers();
  if (variant_ != SceneVariant::Cut) {
    textRequested_ = textCreated_ = 0;
    restart_ = 0;
  }
  return 1;
}

// ---- Timers ---------------------------------------------------------------

void GameScene::schedule(common::Routine routine, int32_t delay) {
  // A null routine is ignored. When all 40 slots are taken, the routine is not kept anywhere.
  if (!routine) return;
  for (TimerSlot& slot : timers_)
    if (!slot.routine) {
      slot = {routine, delay};
      return;
    }
}

// A delay above 1 counts down once per tick, and a delay of 1 moves the routine to the first free
// pending slot. For example, delay 3 goes to 2, then 1, and falls due on the third tick. When no
// pending slot is free, the due routine is not queued.
void GameScene::timerTick() {
  common::Routine* pending = sceneControl().pendingRoutines;
  for (TimerSlot& slot : timers_) {
    if (!slot.routine) continue;
    if (slot.delay > 1) {
      --slot.delay;
      continue;
    }
    const common::Routine due = slot.delay == 0 ? nullptr : slot.routine;  // delay 0: dropped unrun
    slot = TimerSlot{};
    if (!due) continue;
    for (int i = 0; i < kPendingRoutineCount; ++i)
      if (!pending[i]) {
        pending[i] = due;
        break;
      }
  }
}

// Each slot is cleared before its routine is called, so the routine may queue work again without
// being run twice in this pass.
void GameScene::runDueRoutines() {
  common::Routine* pending = sceneControl().pendingRoutines;
  for (int i = 0; i < kPendingRoutineCount; ++i) {
    if (common::Routine r = pending[i]) {
      pending[i] = nullptr;
      r();
    }
  }
}

// ---- Update ---------------------------------------------------------------

void GameScene::update() {
  if (variant_ == SceneVariant::Cut) cutUpdate();
  else playUpdate();
}

// Only one thing happens per tick, in this order: text box, answer, scene switch, restart, timers.
// While text is requested, the first tick builds and opens the box, and later ticks only update
// it.
void GameScene::playUpdate() {
  if (textRequested_) {
    if (!textCreated_) {
      textBox_ = std::make_unique<TextBox>();
      textBox_->open(hasSound_ ? sound_.c_str() : nullptr, pages_[0], pages_[1], pages_[2], pages_[3], pages_[4]);
      textCreated_ = 1;
    } else {
      textBox_->update();
    }
    return;
  }
  // -1 means that no answer is waiting; it is reset before the routine runs, so each answer is
  // delivered once.
  if (variant_ == SceneVariant::Answer && pendingAnswer_ != -1) {
    const int32_t answer = pendingAnswer_;
    pendingAnswer_ = -1;
    if (answer_) answer_(answer);
    return;
  }
  if (sceneControl().requestFlags[0]) {
    scene::switchScene();
    return;
  }
  // The restored actors' commands are run one time, on the first play tick after the entry that
  // collected them.
  if (restart_) {
    restart_ = 0;
    const SceneEngineTable& engine = sceneEngineTable();
    for (int i = 0; i < restoredCount_; ++i)
      if (engine.runCommands) engine.runCommands(restoredActors_[size_t(i)]);
    restoredCount_ = 0;
  }
  timerTick();
  runDueRoutines();
}

// After each routine a scene request is checked, so pending routines left behind a switch are not
// run in the old scene.
void GameScene::cutUpdate() {
  timerTick();
  common::Routine* pending = sceneControl().pendingRoutines;
  for (int i = 0; i < kPendingRoutineCount; ++i) {
    if (common::Routine r = pending[i]) {
      pending[i] = nullptr;
      r();
      if (sceneControl().requestFlags[0]) {
        scene::switchScene();
        return;
      }
    }
  }
}

// ---- Drawing --------------------------------------------------------------

void GameScene::draw() {
  // Each frame starts from a full copy of the composed scene picture; the text box, if any, is
  // then drawn over it.
  gfx::Image fb = gfx::frameBuffer(), scene = gfx::sceneBuffer();
  if (fb.pixels && scene.pixels) std::memcpy(fb.pixels, scene.pixels, size_t(common::kImageSize));
  if (variant_ != SceneVariant::Cut && textRequested_ && textCreated_ && textBox_) textBox_->draw();
}

// ---- Text -----------------------------------------------------------------

void GameScene::requestText(const char* sound, common::PageLines p1, common::PageLines p2, common::PageLines p3,
                            common::PageLines p4, common::PageLines p5) {
  // A Cut scene never shows text.
  if (variant_ == SceneVariant::Cut || textRequested_) return;  // the first request wins
  hasSound_ = sound != nullptr;
  sound_ = sound ? sound : "";
  pages_ = {p1, p2, p3, p4, p5};
  textRequested_ = 1;
}

// requested is the number of leading non-null pages, and left is what the box still reports. For
// example, with 3 pages and 2 left, shown is 1 and pages_[1] is returned. Before the box exists,
// left equals requested, so the first page is returned.
common::PageLines GameScene::shownPage() const {
  if (!textRequested_) return nullptr;
  int requested = 0;
  while (requested < int(pages_.size()) && pages_[size_t(requested)]) ++requested;
  const int left = textCreated_ && textBox_ ? textBox_->pageCount() : requested;
  const int shown = requested - left;
  return shown >= 0 && shown < requested ? pages_[size_t(shown)] : nullptr;
}

// Clears the whole request, so the next requestText is accepted again and playUpdate goes back to
// timers.
void GameScene::closeText() {
  sound_.clear();
  hasSound_ = false;
  pages_.fill(nullptr);
  textRequested_ = textCreated_ = 0;
  textBox_.reset();
}

// ---- Input ----------------------------------------------------------------

void GameScene::handleMessage(uint32_t msg, uint32_t wparam, int32_t) {
  if (variant_ == SceneVariant::Cut) cutInput(msg, wparam);
  else playInput(msg, wparam);
}

// Any click, Enter or Escape skips the opening by requesting the named scene.
void GameScene::cutInput(uint32_t msg, uint32_t wparam) {
  using namespace platform;
  const bool key = msg == kMsgKeyDown && (wparam == kVkReturn || wparam == kVkEscape);
  if (key || msg == kMsgLButtonDown || msg == kMsgRButtonDown) scene::requestScene("BEGIN.VOL", "SZ03.SZN");
}

void GameScene::playInput(uint32_t msg, uint32_t wparam) {
  using namespace platform;
  // While text is requested, all input goes to the box. A handleModal result of 0 ends the text.
  if (textRequested_) {
    if (textCreated_ && textBox_ && textBox_->handleModal(msg, wparam, 0, 0) == 0) {
      closeText();
      if (variant_ == SceneVariant::Hook) showPointer();
    }
    return;
  }
  SceneControl& control = sceneControl();
  // While a hook is armed the pointer stays hidden. The first click, Enter or Escape runs the hook
  // once, disarms it and shows the pointer again.
  if (variant_ == SceneVariant::Hook && control.inputHook) {
    hidePointer();
    const bool key = msg == kMsgKeyDown && (wparam == kVkReturn || wparam == kVkEscape);
    if (key || msg == kMsgLButtonDown || msg == kMsgRButtonDown) {
      control.inputHook();
      control.inputHook = nullptr;
      showPointer();
    }
    return;
  }
  // The right button opens the control panel, as Escape does in pressKey.
  if (msg == kMsgKeyDown) pressKey(wparam);
  else if (msg == kMsgLButtonDown) click();
  else if (msg == kMsgRButtonDown) pushWithoutOwner(controlPanel());
}

// Directions run clockwise from up, as 0; the diagonals are 1, 3, 5 and 7, and numpad 5 gives 8.
// For example, numpad 3 (down-right) gives direction 3.
void GameScene::pressKey(uint32_t key) {
  using namespace platform;
  switch (key) {
    case kVkEscape: pushWithoutOwner(controlPanel()); return;
    case kVkUp: case kVkNumpad0 + 8: walkInDirection(0); return;
    case kVkNumpad0 + 9: walkInDirection(1); return;
    case kVkRight: case kVkNumpad0 + 6: walkInDirection(2); return;
    case kVkNumpad0 + 3: walkInDirection(3); return;
    case kVkDown: case kVkNumpad0 + 2: walkInDirection(4); return;
    case kVkNumpad0 + 1: walkInDirection(5); return;
    case kVkLeft: case kVkNumpad0 + 4: walkInDirection(6); return;
    case kVkNumpad0 + 7: walkInDirection(7); return;
    case kVkNumpad0 + 5: walkInDirection(8); return;
    case kVkF1: pushWithoutOwner(screens::keyHelpScreen()); return;
    case kVkF1 + 3: openSaveMenu(kSaveMode); return;     // F4
    case kVkF1 + 4: openSaveMenu(kRestoreMode); return;  // F5
    default: return;  // F3 and the rest do nothing here
  }
}

// When itemFlag is 1, the pointer mode holds item number minus one. Mode 2, for example, uses item
// 3.
void GameScene::click() {
  const PointerCursor* p = pointer();
  if (!p) return;
  const int x = p->x(), y = p->y();
  if (p->itemFlag() == 1) {
    itemClick(x, y, p->mode() + 1);
    return;
  }
  const ScriptServices& services = scriptServices();
  switch (p->mode()) {
    case kModeWalk: walkTo(x, y); break;
    case kModeHand: verbClick(x, y, services.hand); break;
    case kModeTalk: verbClick(x, y, services.talk); break;
    case kModeLook: verbClick(x, y, services.look); break;
    default: break;  // plain, and wait (never seen here)
  }
}

void GameScene::walkInDirection(int32_t direction) {
  // The third word gives how many arguments follow: 1 here, the direction, and 2 in walkTo.
  const int32_t block[] = {kCommandLevel, 0, 1, direction};
  giveHero(kCmdWalkDirection, block);
}

// The edge cases test x <= 0 but only y == 0, so only row 0 counts as the top edge.
void GameScene::walkTo(int x, int y) {
  actors::Actor* hero = heroOnList();
  if (!hero) return;
  // The outermost columns and rows send the hero beyond the edge, where the exits lie.
  if (x <= 0) x = -80;
  if (x >= 319) x = 420;
  if (y == 0) y = -80;
  if (y >= 239) y = 320;
  // The target is shifted so that the hero's bottom centre, not its top-left, lands on the click.
  // For example, x 101 with a hero 30 wide becomes 86, which snaps to 84.
  if (hero->rect) {
    x -= hero->rect->width >> 1;
    y -= hero->rect->height;
  }
  x = x / 4 * 4;  // C++ division truncates toward zero
  y = y / 2 * 2;
  const int32_t block[] = {kCommandLevel, 0, 2, x, y};
  const EngineLinks& links = engineLinks();
  // With a walk graph the hero walks to the target by path search; without one it steps straight
  // toward it.
  const bool graph = links.hasWalkGraph && links.hasWalkGraph(hero);
  giveHero(graph ? kCmdWalkTo : kCmdStepToward, block);
}

// The scan starts from the last list entry, and the first actor found whose picture byte under the
// point is nonzero wins. The rectangle bounds include both edges.
int32_t GameScene::hitTest(int x, int y) {
  const actors::LayerList& list = actors::layerList();
  for (int i = list.count() - 1; i >= 0; --i) {
    const actors::Actor* a = list.entries[i];
    if (!a || !a->rect || !a->picture) continue;
    const common::ScreenRect& r = *a->rect;
    if (x < r.x || x > r.x + r.width - 1 || y < r.y || y > r.y + r.height - 1) continue;
    if (a->picture[size_t(y - r.y) * size_t(r.width) + size_t(x - r.x)] != 0) return i;
  }
  return -1;
}

// The hit actor's position in the hotspot rows, not in the layer list, picks the handler row.
int32_t GameScene::hotspotRow(int x, int y) const {
  const int32_t i = hitTest(x, y);
  const actors::Actor* const* hotspots = sceneEngineTable().hotspots;
  if (i < 0 || !hotspots) return -1;
  const actors::LayerList& list = actors::layerList();
  const actors::Actor* target = list.entries[i];
  for (int row = 0; row < list.count() && hotspots[row]; ++row)
    if (hotspots[row] == target) return row;
  return -1;
}

// A null column or a null entry in the row means the click does nothing.
void GameScene::verbClick(int x, int y, VerbColumn column) {
  if (!column) return;
  const int32_t row = hotspotRow(x, y);
  if (row >= 0 && column[row]) column[row]();
}

// Items are numbered from 1, so item n uses the column items[n - 1]; the handler gets the click
// position and the item.
void GameScene::itemClick(int x, int y, int32_t item) {
  if (item < 1 || item > kItemCount) return;
  const ItemColumn column = scriptServices().items[item - 1];
  if (!column) return;
  const int32_t row = hotspotRow(x, y);
  if (row >= 0 && column[row]) column[row](x, y, item);
}

// ---- Saving ---------------------------------------------------------------

void GameScene::saveState(uint8_t* image) {
  // The current scene names are copied into the record first, so the record and the image name the
  // same scene.
  SaveRecord& record = saveRecord();
  const scene::SceneNames& names = sceneControl().names;
  std::memcpy(record.volume, names.volume, kSavedNameSize);
  std::memcpy(record.sceneFile, names.sceneFile, kSavedNameSize);
  std::memcpy(image + kImageVolume, record.volume, kSavedNameSize);
  std::memcpy(image + kImageSceneFile, record.sceneFile, kSavedNameSize);
  std::memcpy(image + kImageArea, record.area, kAreaSize);
  std::memcpy(image + kImageFlags, record.globalFlags, kGlobalFlagsSize);
  // Without a story state buffer, the story part of the image is written as zeros.
  if (record.storyState) std::memcpy(image + kImageStory, record.storyState, size_t(screens::kStoryStateSize));
  else std::memset(image + kImageStory, 0, size_t(screens::kStoryStateSize));
}

// The names are checked for a terminating zero before they are read as strings. After that come
// the scene lookup, the ranges of the layer count and hero index, the actor state check and, last,
// the story's own check.
bool GameScene::validState(const uint8_t* image) {
  if (!terminatedName(image + kImageVolume) || !terminatedName(image + kImageSceneFile)) return false;
  if (!scene::findScene(reinterpret_cast<const char*>(image + kImageVolume),
                        reinterpret_cast<const char*>(image + kImageSceneFile)))
    return false;
  const uint8_t* story = image + kImageStory;
  const int32_t count = common::readLe32s(story + actors::kLayerCountOffset);
  const int32_t hero = common::readLe32s(story + actors::kHeroIndexOffset);
  if (count < 0 || count > actors::kMaxLayers || hero < 0 || hero >= actors::kMaxLayers) return false;
  if (!actors::validSavedState(story)) return false;  // the hero's state leads the story state
  return !g_storyCheck || g_storyCheck(reinterpret_cast<const char*>(image + kImageVolume),
                                       reinterpret_cast<const char*>(image + kImageSceneFile), story);
}

void setStoryStateCheck(StoryStateCheck check) { g_storyCheck = check; }

// The last name byte is forced to zero, so the names stay terminated even when an unchecked image
// is taken.
void GameScene::restoreState(const uint8_t* image) {
  SaveRecord& record = saveRecord();
  std::memcpy(record.volume, image + kImageVolume, kSavedNameSize);
  std::memcpy(record.sceneFile, image + kImageSceneFile, kSavedNameSize);
  record.volume[kSavedNameSize - 1] = record.sceneFile[kSavedNameSize - 1] = 0;
  std::memcpy(record.area, image + kImageArea, kAreaSize);
  std::memcpy(record.globalFlags, image + kImageFlags, kGlobalFlagsSize);
  if (record.storyState) std::memcpy(record.storyState, image + kImageStory, size_t(screens::kStoryStateSize));
  // This flag makes the next enter keep the hero's command state and restart the saved actors.
  sceneControl().restored = 1;
  scene::requestScene(record.volume, record.sceneFile);
}

}  // namespace scene
