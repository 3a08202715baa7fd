// Everything the player sees is a ScreenObject on the ScreenStack: game scenes,
// panels, menus, text boxes, the help and picture screens. The thirteen operations
// below are the whole contract; the defaults are what most screens want.
#pragma once
#include <cstdint>

#include "common/types.h"

namespace screens {

// Type numbers; only kTypeGameScene means something to the engine.
constexpr int32_t kTypeGlyphLayer = 5;
constexpr int32_t kTypeTextPage = 11;
constexpr int32_t kTypeTextBox = 12;
constexpr int32_t kTypePlain = 13;
constexpr int32_t kTypeGameScene = 14;
constexpr int32_t kTypePanel = 15;
constexpr int32_t kTypeChoiceMenu = 16;

class ScreenObject {
 public:
  virtual ~ScreenObject() = default;

  virtual int32_t typeId() { return kTypePlain; }
  // Opens the object with a name and up to five text pages (any may be null).
  virtual int32_t open(const char* /*name*/, common::PageLines /*p1*/, common::PageLines /*p2*/,
                       common::PageLines /*p3*/, common::PageLines /*p4*/, common::PageLines /*p5*/) {
    return 1;
  }
  // Called by the stack right after the object was pushed.
  virtual int32_t onPush() { return 1; }
  // Called on the owner recorded with an entry when that entry is popped.
  virtual int32_t onChildPopped() { return 1; }
  // Save support: the number of bytes the object writes and reads.
  virtual int32_t stateSize() { return 0; }
  virtual void saveState(uint8_t* /*buffer*/) {}
  virtual void restoreState(const uint8_t* /*buffer*/) {}
  // Once per tick on the topmost object.
  virtual void update() {}
  // Once per tick on every object, bottom to top, into the FrameBuffer.
  virtual void draw() {}
  // A window message, as received, on the topmost object.
  virtual void handleMessage(uint32_t /*msg*/, uint32_t /*wparam*/, int32_t /*lparam*/) {}
  // A message for an object run modally by a game scene: non-zero while it stays.
  virtual int32_t handleModal(uint32_t /*msg*/, uint32_t /*wparam*/, int32_t /*lparam*/, int32_t /*extra*/) {
    return 1;
  }
  virtual int32_t contains(int32_t /*x*/, int32_t /*y*/) { return 1; }
  // Fills the rectangle; the default leaves it untouched and returns 0.
  virtual int32_t getBounds(common::ScreenRect& /*bounds*/) { return 0; }
};

// What the stack needs of a game scene (type 14): its timers and its text box.
class GameSceneBase : public ScreenObject {
 public:
  int32_t typeId() override { return kTypeGameScene; }
  // Puts a timed routine into the scene's timer table.
  virtual void schedule(common::Routine routine, int32_t delay) = 0;
  // Asks for a text box with a sound name and up to five pages.
  virtual void requestText(const char* sound, common::PageLines p1, common::PageLines p2, common::PageLines p3,
                           common::PageLines p4, common::PageLines p5) = 0;
  // True while a text request is waiting or its box is open.
  virtual bool textRequested() const = 0;
};

}  // namespace screens
