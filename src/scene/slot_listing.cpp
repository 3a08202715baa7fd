#include "scene/slot_listing.h"

#include <vector>

#include "platform/file_access.h"
#include "scene/save_file.h"

namespace scene {
namespace {

// The longest file a full record can take: every byte coded as a pair, then the trailer.
constexpr size_t kLongestSlotFile = 2 * kFullRecordSize + kTrailerSize;

// Decodes the file as a record of `size` bytes that the game would restore.
bool acceptedAs(const std::vector<uint8_t>& file, size_t size, SlotEntry& entry) {
  std::vector<uint8_t> record(size, 0);
  if (!decodeSlotFile(file, record.data(), size) || !validRecord(record.data(), size)) return false;
  size_t n = 0;
  while (n < size_t(kDescriptionSize - 1) && record[n]) ++n;
  entry.description.assign(record.begin(), record.begin() + std::ptrdiff_t(n));
  return true;
}

}  // namespace

SlotEntry inspectSlot(int slot) {
  SlotEntry entry;
  entry.slot = slot;
  std::vector<uint8_t> file;
  switch (platform::readRegularFile(slotPath(slot), kLongestSlotFile, file, &entry.modified)) {
    case platform::ReadResult::kOk: break;
    case platform::ReadResult::kMissing: entry.state = SlotState::kEmpty; return entry;
    case platform::ReadResult::kNotRegular:
    case platform::ReadResult::kTooLarge:
      entry.state = SlotState::kRefused;
      entry.why = platform::lastFileError();
      return entry;
    case platform::ReadResult::kFailed:
      entry.state = SlotState::kUnreadable;
      entry.why = platform::lastFileError();
      return entry;
  }
  entry.state = acceptedAs(file, kFullRecordSize, entry) || acceptedAs(file, kSceneOffset, entry)
                    ? SlotState::kSaved
                    : SlotState::kDamaged;
  return entry;
}

}  // namespace scene
