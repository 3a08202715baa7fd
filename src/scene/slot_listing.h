// What each save slot holds, for a listing outside the game: the description and
// the file's time of a save the restore menu would accept, or why it would not.
// Nothing read here is applied to the game.
#pragma once
#include <cstdint>
#include <string>

namespace scene {

enum class SlotState {
  kSaved,       // a whole record the game would restore
  kEmpty,       // no file
  kDamaged,     // a file that is not a whole, valid record
  kRefused,     // not a regular file, or longer than a save can be
  kUnreadable,  // the system would not let it be read
};

struct SlotEntry {
  int slot = 0;
  SlotState state = SlotState::kEmpty;
  std::string description;  // kSaved: up to 19 bytes of code page 1251, as typed
  int64_t modified = 0;     // kSaved and kDamaged: the file's time, seconds since 1970
  std::string why;          // kRefused and kUnreadable: what the system said
};

// Reads slot `slot` (1..25) of the save directory. The record is checked as a
// restore checks it (the scene table and the story's check, when installed,
// included); a record without a game scene counts as much as one with it.
SlotEntry inspectSlot(int slot);

}  // namespace scene
