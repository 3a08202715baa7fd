// The shared default answers of every scene: what the hero hears when a click has
// nothing special to do, and the stock lines of guards, girls and doors. Each picks
// its English or Russian page by the language flag at the moment it speaks.
#pragma once
#include <cstdint>

#include "common/types.h"

namespace story {

int32_t doNothing();
int32_t heroDescription();
// One of four refusals ("You can't do it." ...), with its sound.
int32_t cantDo();
// Item-column forms: the same refusal, with the click point and the item given.
int32_t cantDoItem(int32_t x, int32_t y, int32_t item);
// Remembers the click point (rounded down to multiples of 4), then refuses.
int32_t cantDoAtPoint(int32_t x, int32_t y, int32_t item);
// One of five agreements ("OK", "Yes." ...), with its sound; scripts call it after a success.
int32_t okay();
int32_t threat();    // one of seventeen warnings of an armed man
int32_t rebuff();    // one of fifteen replies of a young woman touched by the hero
int32_t wrongKey();  // one of nineteen lines for a key that does not fit
int32_t wrongKeyItem(int32_t x, int32_t y, int32_t item);
int32_t catRhyme();

// The point the last cantDoAtPoint stored.
struct ClickPoint {
  int32_t x, y;
};
ClickPoint lastRefusedPoint();

// The sizes of the pools, for tests.
constexpr int kThreatCount = 17;
constexpr int kRebuffCount = 15;
constexpr int kWrongKeyCount = 19;

// The pools' pages, for the tests that tell a default answer from a scene's own.
enum class Pool { kCant, kOk, kThreat, kRebuff, kWrongKey };
int poolSize(Pool pool);
common::PageLines poolPage(Pool pool, int i, bool english);

// Puts the story back to its beginning after a fatal end: every copy of every item
// is taken, the spare save area and the shared flags are cleared, the story state
// is zeroed from byte 1000 on (the hero's own state and the list words of the
// scene on screen are kept), items 1, 2 and 3 are given again, and the closing
// page is scheduled; one tick after it the market place is requested.
void startOver();

}  // namespace story
