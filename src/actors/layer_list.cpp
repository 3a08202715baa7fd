/*
 * Keeps the scene's drawing list in static storage, binds its count and hero index to story-state
 * words, and keeps it ordered. Placement removes an actor, inserts it after the k-th stateless
 * entry and repeats single depth-sort swaps until none applies; a moving actor gets one swap per
 * depthSortStep call. Each swap carries the saved hero index along, and a band ends at any null or
 * stateless entry.
 */
#include "actors/layer_list.h"

#include "actors/scene_hooks.h"
#include "screens/screen_stack.h"

namespace actors {

int LayerList::count() const {
  int n = countWord.get();
  // A negative stored count reads as empty, and one above 20 reads as 20.
  if (n < 0) return 0;
  return n > kMaxLayers ? kMaxLayers : n;
}

int LayerList::indexOf(const Actor* actor) const {
  const int n = count();
  for (int i = 0; i < n; ++i)
    if (entries[i] == actor) return i;
  return -1;
}

LayerList& layerList() {
  static LayerList list;
  screens::ScreenStack* s = screens::stack();
  uint8_t* story = s ? s->storyState() : nullptr;
  // Rebinding only when the address differs keeps the same words across calls; with no story state
  // the earlier binding stays.
  if (story && list.countWord.bytes() != story + kLayerCountOffset) {
    list.countWord = common::WordRef(story + kLayerCountOffset);
    list.heroIndexWord = common::WordRef(story + kHeroIndexOffset);
  }
  return list;
}

int32_t footLine(const Actor* actor) {
  return actor && actor->rect ? int32_t(actor->rect->y) + int32_t(actor->rect->height) - 1 : 0;
}

namespace {

bool sortable(const Actor* a) { return a && a->state && a->view().has(kFlagDepthSorted); }

// An actor whose feet are higher on the screen belongs further back; equal foot
// lines never swap.
bool needsSwap(int32_t moverFoot, int moverIndex, int32_t otherFoot, int otherIndex) {
  // Example: a mover at index 3 with foot 120 and an entry at index 1 with foot 150 swap, because
  // the mover stands further back but is drawn later.
  return (moverFoot < otherFoot && otherIndex < moverIndex) || (moverFoot > otherFoot && otherIndex > moverIndex);
}

void swapEntries(LayerList& list, int i, int j) {
  Actor* t = list.entries[i];
  list.entries[i] = list.entries[j];
  list.entries[j] = t;
  // The saved hero index follows whichever of the two entries was the hero.
  const int32_t hero = list.heroIndexWord.get();
  if (hero == i)
    list.heroIndexWord.set(j);
  else if (hero == j)
    list.heroIndexWord.set(i);
}

// Scans the band of entry i toward the back, then toward the front; swaps with
// the first sortable entry that needs it. Returns 1 after a swap.
int32_t sortStepAt(LayerList& list, int i) {
  const int n = list.count();
  const int32_t foot = footLine(list.entries[i]);
  // The walk stops at the first null or stateless entry, which is the edge of the band.
  for (int j = i - 1; j >= 0 && list.entries[j] && list.entries[j]->state; --j) {
    if (sortable(list.entries[j]) && needsSwap(foot, i, footLine(list.entries[j]), j)) {
      swapEntries(list, i, j);
      return 1;
    }
  }
  for (int j = i + 1; j < n && list.entries[j] && list.entries[j]->state; ++j) {
    if (sortable(list.entries[j]) && needsSwap(foot, i, footLine(list.entries[j]), j)) {
      swapEntries(list, i, j);
      return 1;
    }
  }
  return 0;
}

void removeAll(LayerList& list, const Actor* actor) {
  int n = list.count(), out = 0;
  for (int i = 0; i < n; ++i)
    if (list.entries[i] != actor) list.entries[out++] = list.entries[i];
  for (int i = out; i < n; ++i) list.entries[i] = nullptr;
  list.setCount(out);
}

}  // namespace

int32_t depthSortStep(Actor* actor) {
  LayerList& list = layerList();
  const int i = list.indexOf(actor);
  if (!actor || !actor->control || i < 0) return 0;
  return sortStepAt(list, i);
}

int32_t placeInLayerList(Actor* actor, int32_t k) {
  if (!actor) return 0;
  LayerList& list = layerList();
  removeAll(list, actor);
  const int n = list.count();
  int index = 0;
  // Example: with entries layer, A, layer, B and k 1 the loop stops at index 1, just after the
  // first layer; k 0 gives index 0.
  for (int layers = 0; index < n && layers < k; ++index)
    if (!list.entries[index] || !list.entries[index]->state) ++layers;
  // The actor was already removed above, so a full list leaves it out.
  if (n >= kMaxLayers) return k;
  for (int i = n; i > index; --i) list.entries[i] = list.entries[i - 1];
  list.entries[index] = actor;
  list.setCount(n + 1);
  if (sortable(actor)) {
    // Every swap brings the list nearer to foot-line order; the guard only bounds
    // the work on a list whose rectangles are inconsistent.
    for (int guard = 0; guard < kMaxLayers * kMaxLayers; ++guard) {
      const int at = list.indexOf(actor);
      if (at < 0 || !sortStepAt(list, at)) break;
    }
  }
  // Sorting may have moved the hero, so his saved index is read back from the list.
  const int hero = list.indexOf(currentHero());
  if (hero >= 0) list.heroIndexWord.set(hero);
  return 0;
}

int32_t setHeroArea(int32_t area, int32_t k) {
  Actor* hero = currentHero();
  if (!hero) return 0;
  hero->view().setArea(area);
  placeInLayerList(hero, k);
  return 0;
}

}  // namespace actors
