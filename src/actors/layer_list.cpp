#include "actors/layer_list.h"

#include "screens/screen_stack.h"

namespace actors {

int LayerList::count() const {
  int n = countWord.get();
  if (n < 0) return 0;
  return n > kMaxLayers ? kMaxLayers : n;
}

LayerList& layerList() {
  static LayerList list;
  screens::ScreenStack* s = screens::stack();
  uint8_t* story = s ? s->storyState() : nullptr;
  if (story && list.countWord.bytes() != story + kLayerCountOffset) {
    list.countWord = common::WordRef(story + kLayerCountOffset);
    list.heroIndexWord = common::WordRef(story + kHeroIndexOffset);
  }
  return list;
}

}  // namespace actors
