/*
 * Opens a volume archive, reads its directory of scene files, picks one scene file and reads that
 * scene file's own item directory. It then serves items by seeking the shared ItemReader to an
 * item's bytes and unpacking its envelope, which is plain, LZSS or the Huffman method, into a new
 * block or a caller's buffer. Item offsets count from the scene file's start, which is itself an
 * offset into the volume, and both are checked against the sizes above them before any read.
 * Sprite-set frames are located in an already loaded set and unpacked through the same path, with
 * the reader pointed at memory. The free functions at the end forward to whichever manager is
 * currently installed.
 */
#include "resources/resource_manager.h"

#include <cstring>

#include "common/data_files.h"
#include "common/error_report.h"
#include "common/instance.h"
#include "common/le.h"
#include "resources/item_block.h"
#include "resources/lzss_method.h"
#include "resources/sprite_set.h"

namespace resources {
namespace {

// The envelope method byte that selects unpackLzss; the other packed method bytes go to huffman_.
constexpr uint8_t kMethodLzss = 2;

// Returns 0 when the end cannot be found, so any directory entry with a nonzero extent then fails
// the bounds checks; the position is put back at the start.
uint64_t fileSizeOf(std::FILE* file) {
  if (std::fseek(file, 0, SEEK_END) != 0) return 0;
  long end = std::ftell(file);
  std::fseek(file, 0, SEEK_SET);
  return end > 0 ? uint64_t(end) : 0;
}

// Reads up to `size` bytes at `offset` into `bytes`; a short read leaves the rest
// as it was (the directories are zero after a close).
void readAt(std::FILE* file, uint64_t offset, uint8_t* bytes, size_t size) {
  if (std::fseek(file, long(offset), SEEK_SET) == 0) (void)std::fread(bytes, 1, size, file);
}

}  // namespace

ResourceManager::ResourceManager(std::string programDirectory)
    : programDirectory_(std::move(programDirectory)) {
  common::Instance<ResourceManager>::install(this);
}

ResourceManager::~ResourceManager() {
  close();
  common::Instance<ResourceManager>::uninstall(this);
}

// ---- volume and scene file -----------------------------------------------------

int ResourceManager::fileVolume(const char* volume, const char* sceneFile) {
  // Closing first means a failure anywhere below leaves the manager closed, with both directories
  // zeroed and isOpen() false.
  close();
  volumeName_ = volume ? volume : "";
  sceneFileName_ = sceneFile ? sceneFile : "";
  const std::string path = common::findDataFile(programDirectory_, volumeName_);
  file_ = std::fopen(path.c_str(), "rb");
  if (!file_) return common::showError("fileVolume");
  fileSize_ = fileSizeOf(file_);

  // One zeroed buffer, sized for the item directory, serves both reads; any bytes a short read
  // misses parse as empty entries.
  uint8_t bytes[kItemDirectorySize] = {};
  readAt(file_, 0, bytes, kVolumeDirectorySize);
  for (int i = 0; i < kVolumeEntries; ++i) volumeDirectory_[i] = readDirectoryEntry(bytes + i * kEntrySize);

  for (const DirectoryEntry& entry : volumeDirectory_) {
    if (!entry.matches(sceneFileName_)) continue;
    // The first entry with the wanted name decides: if its extent runs past the file, the search
    // stops rather than trying later equal entries.
    if (uint64_t(entry.offset) + entry.size > fileSize_) break;  // refused like a missing one
    sceneBase_ = entry.offset;
    sceneSize_ = entry.size;
    std::memset(bytes, 0, sizeof bytes);
    // Only the scene file's own bytes are read, so a scene file smaller than a full item directory
    // leaves the rest zero; bytes is cleared first because the volume directory still sits in it.
    readAt(file_, sceneBase_, bytes, size_t(std::min<uint64_t>(kItemDirectorySize, sceneSize_)));
    for (int i = 0; i < kItemEntries; ++i) itemDirectory_[i] = readDirectoryEntry(bytes + i * kEntrySize);
    reader_.empty();
    sceneSelected_ = true;
    return 1;
  }
  return common::showError("Not found file Szena");
}

void ResourceManager::close() {
  if (file_) std::fclose(file_);
  file_ = nullptr;
  fileSize_ = 0;
  sceneSelected_ = false;
  volumeName_.clear();
  sceneFileName_.clear();
  for (DirectoryEntry& entry : volumeDirectory_) entry = DirectoryEntry{};
  for (DirectoryEntry& entry : itemDirectory_) entry = DirectoryEntry{};
  sceneBase_ = sceneSize_ = 0;
  reader_.empty();
}

// ---- items ---------------------------------------------------------------------

bool ResourceManager::seekItem(const DirectoryEntry& entry) {
  // entry.offset counts from the scene file's start, so the item must fit inside the scene file
  // and then, at its absolute position, inside the volume. For example, a scene at 4000 with an
  // item at offset 300 of 50 bytes is read from 4300; this needs sceneSize_ of at least 350 and a
  // file of at least 4350 bytes.
  if (!isOpen() || uint64_t(entry.offset) + entry.size > sceneSize_) return false;
  const uint64_t at = sceneBase_ + entry.offset;
  if (at + entry.size > fileSize_ || std::fseek(file_, long(at), SEEK_SET) != 0) return false;
  reader_.setFile(file_, entry.size);
  return true;
}

uint8_t* ResourceManager::loadEntry(const DirectoryEntry& entry) {
  if (!seekItem(entry)) {
    common::showError("In Szena not found sprite");
    return nullptr;
  }
  return unpackItem(entry.size, nullptr, 0);
}

uint8_t* ResourceManager::loadItem(const char* name) {
  const std::string_view wanted = name ? name : "";
  for (const DirectoryEntry& entry : itemDirectory_)
    if (entry.matches(wanted)) return loadEntry(entry);
  common::showError("In Szena not found sprite");
  return nullptr;
}

uint8_t* ResourceManager::loadItemAt(int index) {
  // Free entries are refused here, while readStoredItem leaves them to seekItem's bounds checks.
  if (index < 0 || index >= kItemEntries || itemDirectory_[index].isFree()) {
    common::showError("In Szena not found sprite");
    return nullptr;
  }
  return loadEntry(itemDirectory_[index]);
}

bool ResourceManager::readStoredItem(int index, std::vector<uint8_t>* stored) {
  if (index < 0 || index >= kItemEntries || !seekItem(itemDirectory_[index])) return false;
  stored->resize(itemDirectory_[index].size);
  return reader_.read(stored->data(), stored->size()) == stored->size();
}

uint8_t* ResourceManager::unpackItem(size_t storedSize, uint8_t* dest, size_t destSize) {
  // Reset on each call so lastUnpackOk() reflects only this unpacking; only the Huffman branch can
  // clear it.
  lastUnpackOk_ = true;
  // A packed envelope is a method byte of 1 to 3, a little-endian 32-bit unpacked size and the
  // packed stream: 02 40 00 00 00 followed by LZSS data unpacks to 64 bytes.
  const uint8_t method = reader_.readByte();
  if (storedSize == 0 || !isPackedMethod(method)) {
    // A plain item has no method byte, so the byte just read is pushed back and copied as data; an
    // empty item is treated as plain whatever was read.
    reader_.unreadByte();
    if (storedSize > maxItemSize_) {
      common::showError("item too large");
      return nullptr;
    }
    if (dest && storedSize > destSize) return nullptr;
    if (!dest) dest = allocItem(storedSize);
    reader_.read(dest, storedSize);
    return dest;
  }
  uint8_t sizeBytes[4];
  reader_.read(sizeBytes, 4);
  const uint32_t size = common::readLe32(sizeBytes);
  // The declared size is checked before allocating, so a corrupt size cannot ask for a huge block.
  if (size > maxItemSize_) {
    common::showError("item too large");
    return nullptr;
  }
  if (dest && size > destSize) return nullptr;
  if (!dest) dest = allocItem(size);
  if (method == kMethodLzss) {
    // Both methods work through the same window_, which keeps its contents from earlier items.
    unpackLzss(reader_, window_, dest, size);
  } else {
    lastUnpackOk_ = huffman_.unpack(reader_, window_, dest, size);
  }
  return dest;
}

uint8_t* ResourceManager::unpackSpan(const uint8_t* stored, size_t storedSize) {
  // The reader points at memory for this one envelope and is emptied afterwards, so a later item
  // read does not see the span.
  reader_.setSpan(stored, storedSize);
  uint8_t* block = unpackItem(storedSize, nullptr, 0);
  reader_.empty();
  return block;
}

// ---- sprite frames -------------------------------------------------------------

const uint8_t* ResourceManager::Zagr_sprt_volume(const uint8_t* set, int index, const uint8_t** header,
                                                 uint8_t* frameBuffer, size_t frameBufferSize) {
  const size_t setSize = itemSize(set);
  FrameLocation frame;
  switch (locateFrame(set, setSize, index, &frame)) {
    case FrameFault::kNone: break;
    case FrameFault::kNotASet: common::showError(" Zagr_sprt_volume 1 "); return nullptr;
    case FrameFault::kBadIndex: common::showError(" Zagr_sprt_volume 2 "); return nullptr;
    case FrameFault::kOutsideSet: common::showError(" Zagr_sprt_volume 3 "); return nullptr;
  }
  const uint8_t* bytes = set + frame.start;
  const uint8_t first = frame.storedSize ? bytes[0] : 0;  // the reader's zero past the end
  if (!isPackedMethod(first)) {
    // A plain frame's pixels are checked against every byte from its start to the end of the set.
    if (!frameFits(bytes, setSize - frame.start)) {
      common::showError(" Zagr_sprt_volume 3 ");
      return nullptr;
    }
    if (header) *header = bytes;
    return bytes + kFrameHeaderSize;
  }
  // A packed frame: its envelope must be whole, and what it unpacks to must fit
  // the caller's buffer and hold a complete frame.
  const size_t unpacked = frame.storedSize >= 5 ? common::readLe32(bytes + 1) : 0;
  // The unpacked size must hold at least the 8-byte header and fit the caller's buffer, so
  // unpackItem never takes its silent null path here. A stored frame under 5 bytes reads as size 0
  // and is refused.
  if (!frameBuffer || unpacked < kFrameHeaderSize || unpacked > frameBufferSize) {
    common::showError(" Zagr_sprt_volume 4 ");
    return nullptr;
  }
  reader_.setSpan(bytes, frame.storedSize);
  uint8_t* out = unpackItem(frame.storedSize, frameBuffer, frameBufferSize);
  reader_.empty();
  if (!out || !lastUnpackOk_) return nullptr;  // the unpacking has reported
  // The unpacked header's width and height are checked against the unpacked size, not the buffer
  // size.
  if (!frameFits(frameBuffer, unpacked)) {
    common::showError(" Zagr_sprt_volume 4 ");
    return nullptr;
  }
  // *header is written only once the frame is known to be good, so a failure leaves it untouched.
  if (header) *header = frameBuffer;
  return frameBuffer + kFrameHeaderSize;
}

// ---- the current manager's services --------------------------------------------

uint8_t* loadItem(const char* name) {
  // With no manager installed, the same report is given as for a missing item; the
  // Zagr_sprt_volume forwarder below gives none.
  if (ResourceManager* manager = common::Instance<ResourceManager>::get()) return manager->loadItem(name);
  common::showError("In Szena not found sprite");
  return nullptr;
}

const uint8_t* Zagr_sprt_volume(const uint8_t* set, int index, const uint8_t** header, uint8_t* frameBuffer,
                                size_t frameBufferSize) {
  if (ResourceManager* manager = common::Instance<ResourceManager>::get())
    return manager->Zagr_sprt_volume(set, index, header, frameBuffer, frameBufferSize);
  return nullptr;
}

}  // namespace resources
