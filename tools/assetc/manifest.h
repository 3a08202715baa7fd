// A scene file's manifest: which volume and scene file it fills, and one line per
// item. Text format, one statement a line, '#' starts a comment:
//
//   volume BEGIN.VOL
//   scene MAIN.SZN
//   sprites MU.VGA @gen/hero/MU.png cell=28x52 frames=7 buffer=3000 range=hero
//   palette SZ04-PAL.VGA as=palette dither=0.8
//   picture P04-F0-1.VGA @gen/sz04/far.png as=lane at=0,0 size=320x240
//   picture P04-DOOR.VGA @gen/sz04/door.png as=door at=252,96 size=24x48 frames=2
//
// A palette line starts a palette group: the pictures and colour sprites after it
// are quantised together into that palette. "@gen/" names a file the generators
// wrote into the build; other relative paths are relative to the manifest. The
// manifest is the one place of a scene's layout: a picture's layer rectangle
// (at=X,Y size=WxH, frames=N for N frames under one another), a sprite set's cell,
// frame count and frame buffer; as=NAME is the name the scene's script knows the
// item by (tools/layout/make_layout_header.py writes the script's header from it).
#pragma once
#include <map>
#include <string>
#include <vector>

namespace assetc {

enum class ItemKind { kPalette, kPicture, kSprites };

struct ManifestItem {
  ItemKind kind = ItemKind::kPalette;
  std::string name;
  std::string source;  // as written; empty when the line names none
  std::map<std::string, std::string> options;  // key=value; a bare word has an empty value
  int line = 0;
};

struct Manifest {
  std::string path;
  std::string volume;
  std::string sceneFile;
  std::vector<ManifestItem> items;
};

// Parses manifest text; false with *error as "path:line: message".
bool parseManifest(const std::string& text, const std::string& path, Manifest* manifest, std::string* error);
bool readManifest(const std::string& path, Manifest* manifest, std::string* error);

// The file a source names: "@gen/x" under genDir, a relative path beside the manifest.
std::string resolveSource(const std::string& source, const std::string& manifestPath, const std::string& genDir);

const char* kindName(ItemKind kind);

}  // namespace assetc
