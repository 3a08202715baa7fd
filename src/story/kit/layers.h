// A scene's layers: the pictures its background and foreground are cut into, drawn
// back to front, which the characters and the hero stand between. A scene lists
// them in a table, back to front, and refers to them by their index:
//
//   enum Layer { kSquare, kGate, kLayerCount };
//   const kit::Layer kLayers[kLayerCount] = {
//       {&layout::sz03::kSquare},                       // the square
//       {&layout::sz04::kDoor, .frameWord = kDoorOpen},  // the barn door: padlocked, forced
//   };
//
// The kit loads them when the scene starts, keeps their actors, and frees them when
// it leaves. A layer of several frames shows the frame its word holds, so a forced
// door stays forced on every later visit and after a restore.
#pragma once
#include <cstdint>
#include <span>

#include "actors/actor.h"
#include "story/kit/layout.h"

namespace story::kit {

constexpr int kNoWord = -1;

struct Layer {
  const layout::PictureItem* picture = nullptr;  // a picture of one or more frames in its rectangle
  const layout::SpriteItem* sprites = nullptr;   // or the frames of a sprite set, shown at the set's place
  int32_t frameWord = kNoWord;                   // the SceneArea word that keeps the frame shown
  common::ScreenRect painted{};                  // or a rectangle the script paints itself (setPixels)
};

// The actor of layer i of the scene on screen.
actors::Actor* layerActor(int layer);
int layerCount();

// Shows frame `frame` (limited to the layer's frames) and keeps it in the layer's
// word; the scene picture is not redrawn. A sprite layer may be moved to (x, y),
// the top-left corner of its cell.
void showFrame(int layer, int32_t frame);
void showSpriteFrame(int layer, int32_t frame, int32_t x, int32_t y);
int32_t frameOf(int layer);
// Redraws the layer's rectangle of the scene picture.
void redrawLayer(int layer);
// Shows the frame and redraws.
void setFrame(int layer, int32_t frame);

// A painted layer's picture: width x height pixels of its rectangle, kept by the
// script while the scene is on screen.
void setPixels(int layer, const uint8_t* pixels);

// Puts the given layers, back to front, into the draw list in place of all others
// (the kit puts all of them there when the scene starts).
void showLayers(std::span<const int> layers);

namespace detail {
// The start and leave of the scene: load and lay out every layer; forget them.
void loadLayers(std::span<const Layer> layers);
void installAllLayers();
void forgetLayers();
}  // namespace detail

}  // namespace story::kit
