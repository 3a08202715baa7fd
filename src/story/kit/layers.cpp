/*
 * Holds the layers of the scene on screen in a fixed array of slots, which loadLayers fills from
 * the scene's Layer table. Each slot owns an actor whose rect points at the slot's own rectangle.
 * showFrame clamps a frame, stores it in the layer's word and points the actor's picture at that
 * frame's bytes. setFrame wraps showFrame with redraws of the old and new rectangles. showLayers
 * puts chosen slot actors into the draw list, and forgetLayers drops the loaded pointers and the
 * count so the next scene can reuse the slots.
 */
#include "story/kit/layers.h"

#include <algorithm>
#include <array>
#include <vector>

#include "actors/layer_list.h"
#include "actors/scene_picture.h"
#include "common/le.h"
#include "resources/resource_manager.h"
#include "story/kit/context.h"
#include "story/kit/items.h"

namespace story::kit {
namespace {

struct LayerSlot {
  const Layer* spec = nullptr;
  actors::Actor actor;
  common::ScreenRect rect;
  const uint8_t* item = nullptr;  // the picture, or the sprite set
  std::vector<uint8_t> frameBuffer;
  int32_t frame = 0;
};

// A fixed array, never reallocated, so actor.rect can keep pointing into its slot.
std::array<LayerSlot, actors::kMaxLayers> g_layers;
int g_count = 0;

// Yields null for a negative index or one at or past g_count, so every public call on a bad or
// forgotten layer does nothing.
LayerSlot* slot(int layer) { return layer >= 0 && layer < g_count ? &g_layers[size_t(layer)] : nullptr; }

int32_t frameCount(const Layer& l) {
  // Clamped to at least 1, so a table stating 0 frames still has a frame 0 to show.
  if (l.picture) return std::max(1, l.picture->frames);
  if (l.sprites) return std::max(1, l.sprites->frames);
  return 1;
}

void showPictureFrame(LayerSlot& s, int32_t frame) {
  const layout::PictureItem& p = *s.spec->picture;
  // A picture's frames lie one after another: frame 2 of a 40x30 picture starts 2 * 1200 = 2400
  // bytes in.
  s.actor.picture = s.item ? s.item + size_t(frame) * p.frameBytes() : nullptr;
}

// The frame of the set at its cell's place: the rectangle becomes the frame's own.
void showSetFrame(LayerSlot& s, int32_t frame, int32_t x, int32_t y) {
  // The header is read as four little-endian 16-bit values: an offset from the cell corner, then
  // the frame's width and height. With no loaded set, or when no pixels come back, the actor keeps
  // what it showed.
  if (!s.item) return;
  const uint8_t* header = nullptr;
  const uint8_t* pixels = resources::Zagr_sprt_volume(s.item, frame, &header, s.frameBuffer.data(),
                                                      s.frameBuffer.size());
  if (!pixels || !header) return;
  s.rect.x = int16_t(x + common::readLe16s(header));
  s.rect.y = int16_t(y + common::readLe16s(header + 2));
  s.rect.width = common::readLe16s(header + 4);
  s.rect.height = common::readLe16s(header + 6);
  s.actor.picture = pixels;
}

}  // namespace

actors::Actor* layerActor(int layer) {
  LayerSlot* s = slot(layer);
  return s ? &s->actor : nullptr;
}

int layerCount() { return g_count; }

void showFrame(int layer, int32_t frame) {
  LayerSlot* s = slot(layer);
  if (!s) return;
  // frameCount is at least 1, so the range is never empty: with 3 frames, 5 becomes 2 and -1
  // becomes 0.
  frame = std::clamp(frame, 0, frameCount(*s->spec) - 1);
  s->frame = frame;
  // Writing the word is what lets a restore or a later visit show the same frame.
  if (s->spec->frameWord != kNoWord) setAreaWord(s->spec->frameWord, frame);
  if (s->spec->picture) showPictureFrame(*s, frame);
  else if (s->spec->sprites) showSetFrame(*s, frame, s->spec->sprites->x, s->spec->sprites->y);
}

void showSpriteFrame(int layer, int32_t frame, int32_t x, int32_t y) {
  LayerSlot* s = slot(layer);
  if (!s || !s->spec->sprites) return;
  s->frame = std::clamp(frame, 0, frameCount(*s->spec) - 1);
  if (s->spec->frameWord != kNoWord) setAreaWord(s->spec->frameWord, s->frame);
  showSetFrame(*s, s->frame, x, y);
}

int32_t frameOf(int layer) {
  const LayerSlot* s = slot(layer);
  return s ? s->frame : 0;
}

void redrawLayer(int layer) {
  const LayerSlot* s = slot(layer);
  if (!s) return;
  const common::ScreenRect& r = s->rect;
  // The corners are inclusive: x 10 with width 20 redraws columns 10 to 29.
  actors::redrawSceneRect(r.x, r.y, r.x + r.width - 1, r.y + r.height - 1);
}

void setFrame(int layer, int32_t frame) {
  // A sprite frame may change the rectangle: redraw where it was and where it is.
  redrawLayer(layer);
  showFrame(layer, frame);
  redrawLayer(layer);
}

void setPixels(int layer, const uint8_t* pixels) {
  // Only a layer with neither a picture nor a sprite set takes script pixels.
  if (LayerSlot* s = slot(layer); s && !s->spec->picture && !s->spec->sprites) s->actor.picture = pixels;
}

void showLayers(std::span<const int> layers) {
  actors::LayerList& list = actors::layerList();
  int n = 0;
  // Unknown indices are skipped, and indices past kMaxLayers are dropped.
  for (int layer : layers)
    if (actors::Actor* a = layerActor(layer); a && n < actors::kMaxLayers) list.entries[n++] = a;
  // Clears the leftover entries so no actor from an earlier list stays drawn.
  for (int i = n; i < actors::kMaxLayers; ++i) list.entries[i] = nullptr;
  list.setCount(n);
}

namespace detail {

void loadLayers(std::span<const Layer> layers) {
  // Extra rows past the slot count are ignored. g_count is set before the loop so that slot(i)
  // accepts i in showFrame at its end.
  g_count = int(std::min<size_t>(layers.size(), g_layers.size()));
  for (int i = 0; i < g_count; ++i) {
    LayerSlot& s = g_layers[size_t(i)];
    const Layer& spec = layers[size_t(i)];
    s.spec = &spec;
    s.actor = actors::Actor{};
    s.actor.rect = &s.rect;
    s.frame = 0;
    if (spec.picture) {
      s.rect = common::ScreenRect{spec.picture->x, spec.picture->y, spec.picture->width, spec.picture->height};
      s.item = loadPicture(*spec.picture);
    } else if (spec.sprites) {
      s.rect = common::ScreenRect{spec.sprites->x, spec.sprites->y, spec.sprites->cellWidth,
                                  spec.sprites->cellHeight};
      s.frameBuffer.assign(spec.sprites->buffer, 0);
      s.actor.frameBuffer = s.frameBuffer.data();
      s.actor.frameBufferSize = uint32_t(s.frameBuffer.size());
      s.item = loadSprites(*spec.sprites);
    } else {
      s.rect = spec.painted;
      s.item = nullptr;
    }
    // Shows the frame saved in the word, or frame 0 when the layer has no word.
    showFrame(i, spec.frameWord != kNoWord ? areaWord(spec.frameWord) : 0);
  }
}

void installAllLayers() {
  std::array<int, actors::kMaxLayers> all{};
  // The identity list 0..g_count-1, which is every layer back to front.
  for (int i = 0; i < g_count; ++i) all[size_t(i)] = i;
  showLayers(std::span<const int>(all.data(), size_t(g_count)));
}

void forgetLayers() {
  for (int i = 0; i < g_count; ++i) {
    LayerSlot& s = g_layers[size_t(i)];
    s.item = nullptr;
    s.actor.picture = nullptr;
  }
  g_count = 0;
}

}  // namespace detail
}  // namespace story::kit
