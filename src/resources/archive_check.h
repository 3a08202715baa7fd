// The checks of whole data files that the game makes at start-up and voltool makes
// on request: a volume archive's directories lie within it, and res06.vol has the
// layout its readers take for granted. Each returns "" for a whole file, else one
// line saying what is wrong (never raw bytes of the file).
#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "resources/item_check.h"

namespace resources {

// A volume archive: at least its 220-byte directory; each scene file it names lies
// within it, is large enough for its own directory, and each item its directory
// names lies within the scene file; every name in `sceneFiles` is there.
std::string volumeFault(const std::string& path, const std::vector<std::string>& sceneFiles);

// res06.vol:
//   0      18-byte header of an 8-bit colour-mapped picture (TGA): colour map 1,
//          image type 1, width 320 at offset 12, height at offset 14
//   18     768 bytes: the sheet's colour map
//   786    the interface sheet, 320 bytes a row, at least the rows the interface
//          cuts its pieces from, ending before 61095
//   61095  768 bytes: the picture screen's palette
//   61863  its 320 x 240 picture
constexpr size_t kInterfaceSheetOffset = 786;
constexpr int kInterfaceSheetWidth = 320;
constexpr int kInterfaceSheetRows = 188;  // the item icons' last row is 187
constexpr size_t kInterfacePictureOffset = 61095;
constexpr size_t kInterfaceFileSize = kInterfacePictureOffset + 768 + 320 * 240;
std::string interfaceFault(const std::string& path);

// A name as it may be printed: printable ASCII kept, every other byte as \xNN.
std::string printableName(std::string_view bytes);

// Everything wrong with an archive, one line each ("SZ03.SZN/KU.VGA: 6 frames,
// not 7"), and what was read.
struct ArchiveReport {
  std::vector<std::string> faults;
  int sceneFiles = 0, items = 0;
};

// The whole check of a volume archive: its directories (volumeFault, with the
// scene files the catalogue has for a volume of that name, whatever its case);
// then every item of every scene file, or of `onlySceneFile` when given: an item
// the catalogue names is loaded and checked as the game checks it (loadChecked),
// every other one must unpack, and a sprite set give out all its frames;
// duplicate names, and the catalogue's items missing, are faults too.
ArchiveReport checkVolumeFile(const std::string& path, std::span<const CatalogueRow> catalogue,
                              const char* onlySceneFile = nullptr);

// res06.vol's check (interfaceFault) as a report.
ArchiveReport checkInterfaceFile(const std::string& path);

}  // namespace resources
