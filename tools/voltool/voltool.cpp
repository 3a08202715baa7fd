// voltool: lists, checks, extracts and packs the game's volume archives.
#include <cctype>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "common/error_report.h"
#include "common/le.h"
#include "layout/catalogue.h"
#include "manifest.h"
#include "png_out.h"
#include "resources/archive_check.h"
#include "resources/directory.h"
#include "resources/item_block.h"
#include "resources/resource_manager.h"
#include "resources/sprite_set.h"
#include "resources/volume_writer.h"

namespace {

using Bytes = std::vector<uint8_t>;
using resources::ResourceManager;

// ---- help ----------------------------------------------------------------------

const char* kUsage =
    "usage: voltool COMMAND [OPTIONS] ARGUMENTS   (voltool COMMAND --help for more)\n"
    "  list ARCHIVE                          scene files and items: sizes, method, kind\n"
    "  extract [--png PALETTE] [--width W] ARCHIVE SCENEFILE ITEM OUTFILE\n"
    "                                        the item's unpacked bytes, or PNG images\n"
    "  check ARCHIVE...                      every item is what its scene expects; res06.vol's layout\n"
    "  pack MANIFEST ARCHIVE                 builds an archive from a manifest\n";

const char* kListHelp =
    "usage: voltool list ARCHIVE\n"
    "Prints each scene file of the volume archive and each of its items: stored size,\n"
    "unpacked size, method (stored, lzss = method 2, huffman = method 1 or 3) and what\n"
    "the item looks like: a palette (768 bytes), a sprite set (frame count and frame\n"
    "sizes, packed frames marked) or a picture (its bytes; rows of 320 when they divide).\n"
    "An archive named res06.vol is described as the interface file it is.\n";

const char* kExtractHelp =
    "usage: voltool extract [--png PALETTE] [--width W] ARCHIVE SCENEFILE ITEM OUTFILE\n"
    "Writes the unpacked bytes of ITEM (in scene file SCENEFILE) to OUTFILE. Names are\n"
    "compared with case, as the game does.\n"
    "  --png PALETTE  write PNG instead, coloured by the palette item PALETTE of the same\n"
    "                 scene file (index 0 transparent): a picture becomes OUTFILE, a sprite\n"
    "                 set one file per frame, OUTFILE with -000, -001, ... before its extension\n"
    "  --width W      the picture's width in pixels (default 320; its bytes must divide)\n";

const char* kCheckHelp =
    "usage: voltool check ARCHIVE...\n"
    "Checks a volume archive as the game does: its directories lie within the file and\n"
    "hold the scene files the game asks of a volume of that name; every item a scene\n"
    "expects (the game's catalogue, written from the scene manifests) is there and is\n"
    "what the scene expects: a palette of 768 bytes, a picture of its layer's size, a\n"
    "sprite set of its frame count whose every frame lies inside it and inside its cell\n"
    "and fits the frame buffer. Every other item must unpack and a sprite set among\n"
    "them hand out all its frames. An archive named res06.vol is checked as the\n"
    "interface file: its header, the sheet's rows and the picture behind them.\n"
    "Prints one line per fault, naming the archive, the scene file and the item, and\n"
    "exits with 1 when there was any; duplicate names count as faults (the second entry\n"
    "can never be loaded).\n";

const char* kPackHelp =
    "usage: voltool pack MANIFEST ARCHIVE\n"
    "Builds the volume archive ARCHIVE from MANIFEST, a text file with one directive per\n"
    "line ('#' starts a comment, paths are relative to the manifest's folder):\n"
    "  scene NAME                           starts a scene file (at most 10)\n"
    "  item NAME FILE [PACKING]             an item with FILE's bytes (at most 100 per scene file)\n"
    "  sprites NAME [PACKING]               a sprite set made of the frame lines that follow\n"
    "  frame DX DY WIDTH HEIGHT FILE [PACKING]\n"
    "                                       one frame; FILE holds WIDTH x HEIGHT pixel bytes\n"
    "PACKING: smallest (default: the smallest of the three), stored, lzss (method 2),\n"
    "huffman (method 1). Names have 1 to 13 characters. An item or frame whose first byte\n"
    "is 1, 2 or 3 is always packed.\n";

// ---- reports -------------------------------------------------------------------

std::vector<std::string>& reports() {
  // Collects the error texts that the resource code sends to the sink set in main, until
  // takeReports empties it.
  static std::vector<std::string> all;
  return all;
}
void recordReport(const char* text) { reports().push_back(text); }
// Joins and clears the collected texts: "a" and "b" become "a; b", and no reports give "".
// Clearing keeps one item's faults from showing on the next.
std::string takeReports() {
  std::string joined;
  for (const std::string& r : reports()) joined += (joined.empty() ? "" : "; ") + r;
  reports().clear();
  return joined;
}

// Prints the message and returns 1, so callers can return fail(...) as their exit code.
int fail(const std::string& message) {
  std::fprintf(stderr, "voltool: %s\n", message.c_str());
  return 1;
}

// ---- an archive opened through the resource manager -----------------------------

struct Archive {
  // The manager is rooted at the archive's folder and later opens the volume by its bare name.
  explicit Archive(const std::string& path) : manager(folderOf(path)), volume(nameOf(path)), path(path) {}

  static std::string folderOf(const std::string& p) {
    const size_t slash = p.rfind('/');
    return slash == std::string::npos ? "" : p.substr(0, slash + 1);
  }
  static std::string nameOf(const std::string& p) {
    const size_t slash = p.rfind('/');
    return slash == std::string::npos ? p : p.substr(slash + 1);
  }

  // The volume directory, read straight from the file.
  bool readDirectory(std::string* error) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return (*error = path + ": cannot be opened"), false;
    // Reads only the fixed-size directory at the start of the file, into a zeroed buffer.
    uint8_t bytes[resources::kVolumeDirectorySize] = {};
    const size_t got = std::fread(bytes, 1, sizeof bytes, f);
    std::fclose(f);
    // A file shorter than the directory is refused instead of parsing partly zeroed entries.
    if (got < sizeof bytes) return (*error = path + ": shorter than a volume directory"), false;
    // Entry i starts at i * kEntrySize; all kVolumeEntries slots are kept, free ones included.
    for (int i = 0; i < resources::kVolumeEntries; ++i)
      entries.push_back(resources::readDirectoryEntry(bytes + i * resources::kEntrySize));
    return true;
  }

  ResourceManager manager;
  std::string volume, path;
  std::vector<resources::DirectoryEntry> entries;
};

bool isInterfaceFile(const std::string& path) {
  std::string name = Archive::nameOf(path);
  // The name is compared case-insensitively, so "RES06.VOL" also matches.
  for (char& c : name) c = char(std::tolower(uint8_t(c)));
  return name == "res06.vol";
}

// res06.vol is no volume: it holds the interface sheet and the picture screen's
// picture at fixed places.
int listInterfaceFile(const std::string& path) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  uint8_t header[18] = {};
  // All 18 header bytes must be read, or the file counts as unreadable.
  const bool read = f && std::fread(header, 1, sizeof header, f) == sizeof header;
  if (f) std::fclose(f);
  if (!read) return fail(path + ": cannot be read");
  std::printf("%s: the interface file\n", path.c_str());
  // The sheet's width and height are the little-endian 16-bit values at header bytes 12 and 14.
  std::printf("  sheet    offset %zu, %d x %d pixels, its colour map at 18\n", resources::kInterfaceSheetOffset,
              common::readLe16(header + 12), common::readLe16(header + 14));
  std::printf("  picture  offset %zu: its palette (768 bytes), then 320 x 240 pixels, bottom row first\n",
              resources::kInterfacePictureOffset);
  // An empty string from interfaceFault means no fault, and nothing more is printed.
  const std::string fault = resources::interfaceFault(path);
  if (!fault.empty()) std::printf("  [%s]\n", fault.c_str());
  return 0;
}

const char* methodName(const Bytes& stored) {
  // The method is read from the first stored byte: 2 is lzss, 1 is huffman, and any other packed
  // value prints as huffman(3).
  if (stored.empty() || !resources::isPackedMethod(stored[0])) return "stored";
  return stored[0] == 2 ? "lzss" : stored[0] == 1 ? "huffman" : "huffman(3)";
}

using resources::looksLikeSpriteSet;
using resources::printableName;

// Lists up to 12 frames as WIDTHxHEIGHT, taking the signed 16-bit values at offsets 4 and 6 of
// each frame header, then " ..." if there are more. A frame that fails to load is noted and the
// list goes on.
std::string describeSet(ResourceManager& m, const uint8_t* set, Bytes& frameBuffer) {
  const int count = resources::spriteFrameCount(set, resources::itemSize(set));
  std::string text = "sprite set, " + std::to_string(count) + " frame" + (count == 1 ? "" : "s") + ":";
  for (int i = 0; i < count; ++i) {
    if (i == 12) {
      text += " ...";
      break;
    }
    resources::FrameLocation where;
    resources::locateFrame(set, resources::itemSize(set), i, &where);
    const uint8_t* header = nullptr;
    if (!m.Zagr_sprt_volume(set, i, &header, frameBuffer.data(), frameBuffer.size())) {
      text += " (bad frame " + std::to_string(i) + ")";
      continue;
    }
    text += " " + std::to_string(common::readLe16s(header + 4)) + "x" + std::to_string(common::readLe16s(header + 6));
    // A header that comes back inside frameBuffer instead of inside the set is labelled packed,
    // with its stored size from locateFrame.
    if (header == frameBuffer.data()) text += "(packed " + std::to_string(where.storedSize) + ")";
  }
  return text;
}

std::string describe(ResourceManager& m, const uint8_t* item, Bytes& frameBuffer) {
  const size_t size = resources::itemSize(item);
  // The 768-byte test comes first, so an item of exactly that size always reads as a palette.
  if (size == 768) return "palette";
  if (looksLikeSpriteSet(item, size)) return describeSet(m, item, frameBuffer);
  std::string text = "picture, " + std::to_string(size) + " bytes";
  // For example, 64000 bytes adds " (320 x 200)"; a size that does not divide evenly gets no row
  // count.
  if (size && size % 320 == 0) text += " (320 x " + std::to_string(size / 320) + ")";
  return text;
}

// --help or -h anywhere among the arguments wins over every other check.
bool wantsHelp(const std::vector<std::string>& args) {
  for (const std::string& a : args)
    if (a == "--help" || a == "-h") return true;
  return false;
}

// ---- list ------------------------------------------------------------------------

int list(const std::vector<std::string>& args) {
  // Help asked for goes to stdout with exit 0; a wrong argument count prints help to stderr with
  // exit 2.
  if (wantsHelp(args)) return std::fputs(kListHelp, stdout), 0;
  if (args.size() != 1) return std::fputs(kListHelp, stderr), 2;
  if (isInterfaceFile(args[0])) return listInterfaceFile(args[0]);
  Archive a(args[0]);
  std::string error;
  if (!a.readDirectory(&error)) return fail(error);
  // One frame buffer of the largest item size is shared by every sprite set listed.
  Bytes frameBuffer(resources::kMaxItemSize);
  for (const resources::DirectoryEntry& scene : a.entries) {
    if (scene.isFree()) continue;
    std::printf("%s  offset %u, %u bytes\n", printableName(scene.name).c_str(), scene.offset, scene.size);
    // An entry whose name has no end is never passed to fileVolume; otherwise the manager's
    // reports give the reason.
    if (!scene.nameValid || !a.manager.fileVolume(a.volume.c_str(), scene.name)) {
      std::printf("  (cannot be opened: %s)\n", scene.nameValid ? takeReports().c_str() : "name without end");
      // close runs after a failed open too, so the next scene file starts fresh.
      a.manager.close();
      continue;
    }
    std::printf("  %-14s %9s %9s  %-10s %s\n", "ITEM", "STORED", "UNPACKED", "METHOD", "KIND");
    for (int i = 0; i < resources::kItemEntries; ++i) {
      const resources::DirectoryEntry& e = a.manager.itemEntry(i);
      if (e.isFree()) continue;
      Bytes stored;
      // The stored bytes are read only so that methodName can show how the item was packed.
      a.manager.readStoredItem(i, &stored);
      uint8_t* item = a.manager.loadItemAt(i);
      std::string kind = item ? describe(a.manager, item, frameBuffer) : "";
      // Reports raised while loading or describing this item are collected here and shown in
      // brackets after its kind.
      const std::string faults = takeReports();
      if (!faults.empty()) kind += (kind.empty() ? "" : " ") + std::string("[") + faults + "]";
      std::printf("  %-14s %9u %9zu  %-10s %s\n", printableName(e.name).c_str(), e.size, resources::itemSize(item),
                  methodName(stored), kind.c_str());
      resources::freeItem(item);
    }
    a.manager.close();
  }
  return 0;
}

// ---- check -----------------------------------------------------------------------

int checkArchive(const std::string& path) {
  const bool interface = isInterfaceFile(path);
  // res06.vol goes to the interface check; every other archive is checked against the catalogue's
  // expectations.
  const resources::ArchiveReport report =
      interface ? resources::checkInterfaceFile(path) : resources::checkVolumeFile(path, story::layout::kCatalogue);
  for (const std::string& fault : report.faults) std::printf("%s: %s\n", path.c_str(), fault.c_str());
  // Any fault makes this archive's result 1 and suppresses the ok line.
  if (!report.faults.empty()) return 1;
  if (interface) {
    std::printf("%s: ok, the interface sheet and the picture screen's picture\n", path.c_str());
  } else {
    std::printf("%s: ok, %d scene file%s, %d item%s\n", path.c_str(), report.sceneFiles,
                report.sceneFiles == 1 ? "" : "s", report.items, report.items == 1 ? "" : "s");
  }
  return 0;
}

int check(const std::vector<std::string>& args) {
  if (wantsHelp(args)) return std::fputs(kCheckHelp, stdout), 0;
  if (args.empty()) return std::fputs(kCheckHelp, stderr), 2;
  int result = 0;
  // Every archive is checked even after a failure; OR-ing the 0 or 1 results gives 1 if any
  // archive had a fault.
  for (const std::string& path : args) result |= checkArchive(path);
  return result;
}

// ---- extract ---------------------------------------------------------------------

bool writeBytes(const std::string& path, const uint8_t* data, size_t size) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  // A short write makes the result false, and so does a failing fclose.
  const bool ok = std::fwrite(data, 1, size, f) == size;
  return std::fclose(f) == 0 && ok;
}

// Inserts -NNN before the extension: "out/sheet.png" with 3 gives "out/sheet-003.png". A dot
// before the last slash is not an extension, so "a.d/sheet" gives "a.d/sheet-003".
std::string framePath(const std::string& out, int index) {
  char number[16];
  std::snprintf(number, sizeof number, "-%03d", index);
  const size_t dot = out.rfind('.');
  const size_t slash = out.rfind('/');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return out + number;
  return out.substr(0, dot) + number + out.substr(dot);
}

int extractPng(Archive& a, const std::string& where, const uint8_t* item, const std::string& paletteName, int width,
               const std::string& out) {
  // The palette is looked up by name in the scene file already opened by extract.
  uint8_t* palette = a.manager.loadItem(paletteName.c_str());
  const size_t paletteSize = resources::itemSize(palette);
  if (!palette || paletteSize < 768) {
    resources::freeItem(palette);
    // When the palette does not load, the collected reports supply the reason.
    return fail(a.path + ": palette " + paletteName + ": " +
                (palette ? "shorter than 768 bytes" : takeReports()));
  }
  std::string error;
  int result = 0;
  const size_t size = resources::itemSize(item);
  if (looksLikeSpriteSet(item, size)) {
    Bytes frameBuffer(resources::kMaxItemSize);
    const int count = resources::spriteFrameCount(item, size);
    // The loop stops at the first frame that fails to load or cannot be written.
    for (int f = 0; f < count && result == 0; ++f) {
      const uint8_t* header = nullptr;
      const uint8_t* pixels = a.manager.Zagr_sprt_volume(item, f, &header, frameBuffer.data(), frameBuffer.size());
      if (!pixels) {
        result = fail(where + ": frame " + std::to_string(f) + ":" + takeReports());
      } else if (common::readLe16s(header + 4) == 0 || common::readLe16s(header + 6) == 0) {
        std::printf("%s: frame %d is empty, no file written\n", where.c_str(), f);
      } else if (!voltool::writePng(framePath(out, f), pixels, common::readLe16s(header + 4),
                                    common::readLe16s(header + 6), palette, &error)) {
        result = fail(error);
      }
    }
  } else if (width <= 0 || size == 0 || size % size_t(width) != 0) {
    result = fail(where + ": " + std::to_string(size) + " bytes are not rows of " + std::to_string(width) +
                  " pixels (see --width)");
  } else if (!voltool::writePng(out, item, width, int(size / size_t(width)), palette, &error)) {
    result = fail(error);
  }
  resources::freeItem(palette);
  return result;
}

int extract(const std::vector<std::string>& args) {
  if (wantsHelp(args)) return std::fputs(kExtractHelp, stdout), 0;
  std::vector<std::string> plain;
  std::string paletteName;
  int width = 320;
  // Options may appear anywhere. An option missing its value, or any unknown "--" word, falls to
  // the usage branch with exit 2.
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--png" && i + 1 < args.size()) {
      paletteName = args[++i];
    } else if (args[i] == "--width" && i + 1 < args.size()) {
      // atoi gives 0 for a non-number; this matters only for pictures, where the width check
      // rejects it.
      width = std::atoi(args[++i].c_str());
    } else if (args[i].rfind("--", 0) == 0) {
      return std::fputs(kExtractHelp, stderr), 2;
    } else {
      plain.push_back(args[i]);
    }
  }
  if (plain.size() != 4) return std::fputs(kExtractHelp, stderr), 2;
  Archive a(plain[0]);
  const std::string& sceneFile = plain[1];
  const std::string& itemName = plain[2];
  const std::string where = a.path + ": " + sceneFile + "/" + itemName;
  if (!a.manager.fileVolume(a.volume.c_str(), sceneFile.c_str())) return fail(where + ": " + takeReports());
  uint8_t* item = a.manager.loadItem(itemName.c_str());
  const std::string reported = takeReports();
  // Any report raised during the load counts as failure, even when an item was returned.
  if (!item || !reported.empty()) {
    resources::freeItem(item);
    return fail(where + ": " + (reported.empty() ? "does not unpack" : reported));
  }
  int result = 0;
  if (!paletteName.empty()) {
    // Without --png the raw unpacked bytes are written, and --width is ignored.
    result = extractPng(a, where, item, paletteName, width, plain[3]);
  } else if (!writeBytes(plain[3], item, resources::itemSize(item))) {
    result = fail(plain[3] + ": cannot be written");
  }
  resources::freeItem(item);
  return result;
}

// ---- pack ------------------------------------------------------------------------

int pack(const std::vector<std::string>& args) {
  if (wantsHelp(args)) return std::fputs(kPackHelp, stdout), 0;
  if (args.size() != 2) return std::fputs(kPackHelp, stderr), 2;
  resources::VolumeWriter writer;
  std::string error;
  // The archive is written only after the whole manifest has been accepted, so a manifest fault
  // leaves ARCHIVE untouched.
  if (!voltool::readManifest(args[0], &writer, &error)) return fail(error);
  if (!writer.writeFile(args[1])) return fail(args[1] + ": " + writer.error());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // The sink is set before any resource call, so every report is collected for takeReports. Exit
  // codes are 0 for success, 1 for a fault and 2 for a usage error.
  common::setErrorSink(&recordReport);
  if (argc < 2) return std::fputs(kUsage, stderr), 2;
  const std::string command = argv[1];
  // args holds only the words after the command name.
  const std::vector<std::string> args(argv + 2, argv + argc);
  if (command == "--help" || command == "-h" || command == "help") return std::fputs(kUsage, stdout), 0;
  if (command == "list") return list(args);
  if (command == "extract") return extract(args);
  if (command == "check") return check(args);
  if (command == "pack") return pack(args);
  // An unknown command prints the usage to stderr and exits with 2, like a malformed command line.
  std::fprintf(stderr, "voltool: unknown command \"%s\"\n%s", command.c_str(), kUsage);
  return 2;
}
