// The resource manager: opens one volume archive at a time, selects one scene
// file in it, and serves that scene file's items to the code that builds a scene.
// One object lives for the whole run; it registers itself as the current one
// (common::Instance) while it lives. Faults are reported with common::showError
// and a failure value:
//   "fileVolume"                 the volume file cannot be opened
//   "Not found file Szena"       no such scene file, or its bytes lie outside the volume
//   "In Szena not found sprite"  no such item, or its bytes lie outside the scene file
//   "item too large"             a declared size above kMaxItemSize
//   "BAD TABLE"                  a packed stream with a broken code table
//   " Zagr_sprt_volume 1 .. 4 "  not a sprite set / index out of range /
//                                frame outside the set / frame does not fit
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "resources/directory.h"
#include "resources/huffman_lz_method.h"
#include "resources/item_reader.h"

namespace resources {

class ResourceManager {
 public:
  // `programDirectory` ends in '/' or is empty (the current directory).
  explicit ResourceManager(std::string programDirectory);
  ~ResourceManager();
  ResourceManager(const ResourceManager&) = delete;
  ResourceManager& operator=(const ResourceManager&) = delete;

  // Opens the volume (its file name found whatever its case) and selects the
  // scene file (name compared with case; the first equal entry wins). 1 on
  // success, 0 after a report. Called before a scene's start routine runs.
  int fileVolume(const char* volume, const char* sceneFile);
  // Closes the volume and forgets both directories; also after a failed fileVolume.
  void close();
  bool isOpen() const { return file_ != nullptr && sceneSelected_; }

  // The named item of the open scene file, unpacked into a new block the caller
  // releases with freeItem; null after a report.
  uint8_t* loadItem(const char* name);
  // The same for directory entry `index` (0..99), for tools that list every item.
  uint8_t* loadItemAt(int index);
  // The raw stored bytes of directory entry `index`; false when outside the scene file.
  bool readStoredItem(int index, std::vector<uint8_t>* stored);

  // Unpacks `storedSize` bytes of item envelope from the reader: into `dest`
  // (which holds destSize bytes) or, when dest is null, into a new block. Null
  // after a report or when the unpacked size exceeds destSize.
  uint8_t* unpackItem(size_t storedSize, uint8_t* dest, size_t destSize);
  // Unpacks an envelope held in memory (tools, tests); a new block or null.
  uint8_t* unpackSpan(const uint8_t* stored, size_t storedSize);
  // False when the last unpacking met a broken code table.
  bool lastUnpackOk() const { return lastUnpackOk_; }

  // Frame `index` of a sprite set loaded by loadItem: a pointer to its pixels,
  // with *header set to its 8-byte header (in the set for a plain frame, at the
  // start of frameBuffer for a packed one). A packed frame is unpacked only when
  // it fits frameBufferSize bytes. Null after a report; *header is then untouched.
  const uint8_t* Zagr_sprt_volume(const uint8_t* set, int index, const uint8_t** header,
                                  uint8_t* frameBuffer, size_t frameBufferSize);

  // Tests and fuzzing lower the limit on declared sizes (kMaxItemSize by default).
  void setMaxItemSize(size_t limit) { maxItemSize_ = limit; }

  const DirectoryEntry& volumeEntry(int i) const { return volumeDirectory_[i]; }
  const DirectoryEntry& itemEntry(int i) const { return itemDirectory_[i]; }
  const std::string& volumeName() const { return volumeName_; }
  const std::string& sceneFileName() const { return sceneFileName_; }

 private:
  uint8_t* loadEntry(const DirectoryEntry& entry);
  bool seekItem(const DirectoryEntry& entry);

  std::string programDirectory_;
  std::string volumeName_;
  std::string sceneFileName_;
  std::FILE* file_ = nullptr;
  uint64_t fileSize_ = 0;
  bool sceneSelected_ = false;
  DirectoryEntry volumeDirectory_[kVolumeEntries];
  DirectoryEntry itemDirectory_[kItemEntries];
  uint64_t sceneBase_ = 0;
  uint64_t sceneSize_ = 0;
  size_t maxItemSize_ = kMaxItemSize;
  bool lastUnpackOk_ = true;

  ItemReader reader_;
  uint8_t window_[kHuffmanWindowSize] = {};  // shared by both methods, kept between items
  HuffmanLzMethod huffman_;
};

// The current manager's services, as the scene scripts reach them. Null (after
// the usual report) when no manager exists.
uint8_t* loadItem(const char* name);
const uint8_t* Zagr_sprt_volume(const uint8_t* set, int index, const uint8_t** header,
                                uint8_t* frameBuffer, size_t frameBufferSize);

}  // namespace resources
