/*
 * Checks volume archives and the interface file, turning each problem into one printable line.
 * volumeFault reads a whole volume into memory and walks both directory levels by raw offsets.
 * checkVolumeFile then opens each scene file through a ResourceManager, and checkItems loads every
 * item. The volume's catalogue rows decide whether an item goes through loadChecked or only has to
 * unpack. The texts() of a scoped common::ErrorCapture supply the wording of faults raised by the
 * loaders.
 */
#include "resources/archive_check.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <memory>
#include <set>

#include "common/error_report.h"
#include "common/le.h"
#include "resources/directory.h"
#include "resources/item_block.h"
#include "resources/resource_manager.h"
#include "resources/sprite_set.h"

namespace resources {
namespace {

// The whole file, or false when it cannot be read.
bool readWhole(const std::string& path, std::vector<uint8_t>& bytes) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return false;
  bytes.clear();
  if (std::fseek(f, 0, SEEK_END) == 0) {  // room for the whole file at once, if it says its size
    const long size = std::ftell(f);
    // A size of 0, or the -1 of a failed ftell, skips the reservation; reading still goes ahead.
    if (size > 0) bytes.reserve(size_t(size));
    std::rewind(f);
  }
  uint8_t piece[64 * 1024];
  size_t n = 0;
  while ((n = std::fread(piece, 1, sizeof piece, f)) > 0) bytes.insert(bytes.end(), piece, piece + n);
  // Only a read error fails; an empty file succeeds with no bytes.
  const bool ok = std::ferror(f) == 0;
  std::fclose(f);
  return ok;
}

std::string entryName(const DirectoryEntry& e) { return printableName(e.name); }

// The item directory of one scene file (its bytes at `base`, `size` long).
std::string sceneFileFault(const std::vector<uint8_t>& file, const DirectoryEntry& scene) {
  const std::string where = "scene file " + entryName(scene);
  // The caller has already placed the scene inside the file, so this check keeps all 100 entries
  // read at scene.offset + i * 22 within its bytes.
  if (scene.size < kItemDirectorySize)
    return where + " is " + std::to_string(scene.size) + " bytes, shorter than its item directory";
  for (int i = 0; i < kItemEntries; ++i) {
    const DirectoryEntry item = readDirectoryEntry(file.data() + scene.offset + size_t(i) * kEntrySize);
    if (item.isFree()) continue;
    if (!item.nameValid) return where + ": item entry " + std::to_string(i) + " has a name without an end";
    // Item offsets count from the scene file's start. The 64-bit sum stops wrapping: offset
    // 0xFFFFFFF0 plus size 0x20 stays 0x100000010 instead of becoming 0x10.
    if (uint64_t(item.offset) + item.size > scene.size)
      return where + ": item " + entryName(item) + " lies outside the scene file (offset " +
             std::to_string(item.offset) + ", " + std::to_string(item.size) + " bytes, the scene file has " +
             std::to_string(scene.size) + ")";
  }
  return "";
}

bool sameNoCase(std::string_view a, std::string_view b) {
  // Converting to uint8_t first keeps bytes above 127 from reaching tolower as negative values.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(uint8_t(x)) == std::tolower(uint8_t(y));
         });
}

// The catalogue's rows of the volume named `volume`, whatever its case.
std::vector<const CatalogueRow*> rowsOf(std::span<const CatalogueRow> catalogue, std::string_view volume) {
  std::vector<const CatalogueRow*> rows;
  for (const CatalogueRow& row : catalogue)
    if (sameNoCase(row.volume, volume)) rows.push_back(&row);
  return rows;
}

std::vector<std::string> sceneFilesOf(const std::vector<const CatalogueRow*>& rows) {
  std::vector<std::string> files;
  for (const CatalogueRow* row : rows)
    if (std::find(files.begin(), files.end(), row->sceneFile) == files.end()) files.push_back(row->sceneFile);
  return files;
}

const ExpectedItem* expectedItem(const std::vector<const CatalogueRow*>& rows, const std::string& sceneFile,
                                 const std::string& item) {
  for (const CatalogueRow* row : rows)
    if (sceneFile == row->sceneFile && item == row->item.name) return &row->item;
  return nullptr;
}

// An item no scene expects: it must unpack, and a sprite set give out every frame.
// `frameBuffer` holds kMaxItemSize bytes.
std::string plainItemFault(ResourceManager& m, int index, uint8_t* frameBuffer) {
  common::ErrorCapture reports;
  uint8_t* item = m.loadItemAt(index);
  std::string fault;
  // A captured report, or a false lastUnpackOk, is a fault even when a pointer came back; the
  // captured text is used when there is one.
  if (!item || !reports.texts().empty() || !m.lastUnpackOk()) {
    fault = reports.texts().empty() ? "does not unpack" : reports.texts();
  } else if (looksLikeSpriteSet(item, itemSize(item))) {
    const int count = spriteFrameCount(item, itemSize(item));
    // Stops at the first frame that fails, so an item yields at most one fault line.
    for (int f = 0; f < count && fault.empty(); ++f) {
      const uint8_t* header = nullptr;
      if (!m.Zagr_sprt_volume(item, f, &header, frameBuffer, kMaxItemSize))
        fault = "frame " + std::to_string(f) + ":" + reports.texts();
    }
  }
  // Reached on every path, so the loaded item is released even when a fault was found.
  freeItem(item);
  return fault;
}

// The items of the scene file open in `m`.
void checkItems(ResourceManager& m, const std::vector<const CatalogueRow*>& rows, const std::string& sceneFile,
                ArchiveReport& report) {
  // Taken only when an item no scene expects comes, and not cleared: the frames
  // unpack into it.
  std::unique_ptr<uint8_t[]> frameBuffer;
  // Names met so far in this scene file; the loop after the entries also uses them to find
  // catalogue items the file lacks.
  std::set<std::string> seen;
  for (int i = 0; i < kItemEntries; ++i) {
    const DirectoryEntry& e = m.itemEntry(i);
    if (e.isFree()) continue;
    const std::string where = sceneFile + "/" + printableName(e.name) + ": ";
    // Counted before any check, so report.items includes entries that end up as faults.
    ++report.items;
    if (!e.nameValid) {
      report.faults.push_back(where + "item name has no end within 14 bytes");
      continue;
    }
    if (!seen.insert(e.name).second) {
      report.faults.push_back(where + "duplicate item name; this entry can never be loaded");
      continue;
    }
    std::string fault;
    if (const ExpectedItem* expected = expectedItem(rows, sceneFile, e.name)) {
      // Passed only for loadChecked's out-parameter and not read here; the loop at the end reports
      // catalogue items that are absent.
      bool missing = false;
      // The loaded item is freed at once; only the fault text filled in by loadChecked is kept.
      freeItem(loadChecked(m, *expected, &fault, &missing));
    } else {
      if (!frameBuffer) frameBuffer.reset(new uint8_t[kMaxItemSize]);
      fault = plainItemFault(m, i, frameBuffer.get());
    }
    if (!fault.empty()) report.faults.push_back(where + fault);
  }
  // Adds one fault for each catalogue row of this scene file whose item name never appeared among
  // the entries.
  for (const CatalogueRow* row : rows)
    if (sceneFile == row->sceneFile && !seen.count(row->item.name))
      report.faults.push_back(sceneFile + "/" + row->item.name + ": not in the scene file");
}

}  // namespace

std::string printableName(std::string_view bytes) {
  std::string out;
  for (const char c : bytes) {
    const uint8_t b = uint8_t(c);
    // A backslash is escaped too, so a literal backslash cannot look like an escape: byte 0x5C
    // prints as \x5C and 0xE9 as \xE9.
    if (b >= 0x20 && b < 0x7F && b != '\\') {
      out.push_back(c);
    } else {
      char escaped[8];
      // %02X of a byte gives exactly two digits, so the four characters and the terminator fit in
      // 8.
      std::snprintf(escaped, sizeof escaped, "\\x%02X", b);
      out += escaped;
    }
  }
  return out;
}

std::string volumeFault(const std::string& path, const std::vector<std::string>& sceneFiles) {
  std::vector<uint8_t> file;
  if (!readWhole(path, file)) return "cannot be read";
  // The whole volume directory must be present before any entry is read by raw pointer.
  if (file.size() < kVolumeDirectorySize)
    return std::to_string(file.size()) + " bytes, shorter than the directory of a volume (220)";
  std::vector<DirectoryEntry> scenes;
  for (int i = 0; i < kVolumeEntries; ++i) {
    const DirectoryEntry e = readDirectoryEntry(file.data() + size_t(i) * kEntrySize);
    if (e.isFree()) continue;
    if (!e.nameValid) return "scene file entry " + std::to_string(i) + " has a name without an end";
    // The 64-bit sum keeps a large offset plus size from wrapping past this bound, as in the scene
    // check.
    if (uint64_t(e.offset) + e.size > file.size())
      return "scene file " + entryName(e) + " lies outside the volume (offset " + std::to_string(e.offset) + ", " +
             std::to_string(e.size) + " bytes, the volume has " + std::to_string(file.size()) + ")";
    // Checking stops at the first bad entry, so a volume yields at most one fault line.
    if (std::string fault = sceneFileFault(file, e); !fault.empty()) return fault;
    scenes.push_back(e);
  }
  for (const std::string& wanted : sceneFiles) {
    bool found = false;
    // matches compares with case, whereas the catalogue's volume name was matched ignoring case.
    for (const DirectoryEntry& e : scenes) found = found || e.matches(wanted);
    if (!found) return "scene file " + printableName(wanted) + " is not in the volume";
  }
  return "";
}

std::string interfaceFault(const std::string& path) {
  std::vector<uint8_t> file;
  if (!readWhole(path, file)) return "cannot be read";
  if (file.size() < kInterfaceFileSize)
    return std::to_string(file.size()) + " bytes, shorter than the interface file (" +
           std::to_string(kInterfaceFileSize) + ")";
  const uint8_t* h = file.data();
  // Checked header bytes: colour map type 1 at 1, image type 1 at 2, 256 map entries at 5, 24-bit
  // map entries at 7, 8 bits a pixel at 16.
  if (h[1] != 1 || h[2] != 1 || common::readLe16(h + 5) != 256 || h[7] != 24 || h[16] != 8)
    return "its header is not that of an 8-bit colour-mapped picture with 256 colours";
  const int width = common::readLe16(h + 12), rows = common::readLe16(h + 14);
  if (width != kInterfaceSheetWidth) return "its sheet is " + std::to_string(width) + " pixels wide, not 320";
  // With 320-byte rows the sheet must end by 61095: (61095 - 786) / 320 = 188, so with these
  // constants only exactly 188 rows pass.
  if (rows < kInterfaceSheetRows || kInterfaceSheetOffset + size_t(rows) * size_t(width) > kInterfacePictureOffset)
    return "its sheet has " + std::to_string(rows) + " rows, not " + std::to_string(kInterfaceSheetRows) + " to " +
           std::to_string((kInterfacePictureOffset - kInterfaceSheetOffset) / size_t(width));
  return "";
}

ArchiveReport checkVolumeFile(const std::string& path, std::span<const CatalogueRow> catalogue,
                              const char* onlySceneFile) {
  ArchiveReport report;
  // Only '/' splits the path; dir keeps its trailing slash for the manager, and the bare file name
  // is looked up in the catalogue.
  const size_t slash = path.rfind('/');
  const std::string dir = slash == std::string::npos ? "" : path.substr(0, slash + 1);
  const std::string volume = slash == std::string::npos ? path : path.substr(slash + 1);
  const std::vector<const CatalogueRow*> rows = rowsOf(catalogue, volume);
  // A directory fault is recorded but checking goes on, so faults from opening the scene files may
  // follow it.
  if (std::string fault = volumeFault(path, sceneFilesOf(rows)); !fault.empty()) report.faults.push_back(fault);

  ResourceManager m(dir);
  std::vector<DirectoryEntry> scenes;
  {
    common::ErrorCapture reports;  // an open without a scene file reads only the volume's directory
    // All 10 entries, free ones included, are copied before close, so the loop below needs no open
    // file.
    m.fileVolume(volume.c_str(), "");
    for (int i = 0; i < kVolumeEntries; ++i) scenes.push_back(m.volumeEntry(i));
    m.close();
  }
  std::set<std::string> seen;
  for (const DirectoryEntry& scene : scenes) {
    if (scene.isFree() || !scene.nameValid) continue;  // volumeFault has told of a name without an end
    // Duplicates are found before the onlySceneFile filter, so they are reported even when one
    // scene file is asked for.
    if (!seen.insert(scene.name).second) {
      report.faults.push_back(printableName(scene.name) + ": duplicate scene file name; this entry can never be opened");
      continue;
    }
    if (onlySceneFile && !scene.matches(onlySceneFile)) continue;
    ++report.sceneFiles;
    // A fresh capture for each scene file, so a failed open reports only its own text.
    common::ErrorCapture reports;
    if (m.fileVolume(volume.c_str(), scene.name)) checkItems(m, rows, scene.name, report);
    else report.faults.push_back(printableName(scene.name) + ": " + reports.texts());
    // Closed after each scene file, whether or not the open succeeded.
    m.close();
  }
  return report;
}

ArchiveReport checkInterfaceFile(const std::string& path) {
  ArchiveReport report;
  if (std::string fault = interfaceFault(path); !fault.empty()) report.faults.push_back(fault);
  return report;
}

}  // namespace resources
