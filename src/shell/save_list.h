// --list-saves: the 25 slots of the save folder, one line each, printed without
// opening a window.
#pragma once
#include <string>
#include <vector>

#include "scene/slot_listing.h"

namespace shell {

// One line per slot: its number, then the description (UTF-8, control bytes
// shown as '?') and the file's time, or what is wrong with the file:
//    1  At the market         2026-12-15 14:02
//    2  (empty)
//    3  (damaged)           2026-12-15 14:05
//    4  (refused: not a regular file)
std::string slotLine(const scene::SlotEntry& entry);

// The heading (the folder) and the lines of every slot of the save directory.
std::string saveListText(const std::string& folder, const std::vector<scene::SlotEntry>& slots);

// Reads every slot of the save directory and prints the listing on standard
// output. The exit code: 0.
int listSaves();

}  // namespace shell
