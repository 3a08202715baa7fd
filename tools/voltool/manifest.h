// The manifest `voltool pack` reads: one directive per line, words separated by
// blanks, '#' starts a comment; file paths are relative to the manifest's folder.
//   scene NAME                          start a scene file
//   item NAME FILE [PACKING]            an item holding FILE's bytes
//   sprites NAME [PACKING]              a sprite set built from the frame lines below
//   frame DX DY WIDTH HEIGHT FILE [PACKING]
//                                       a frame of that set: FILE holds WIDTH x HEIGHT pixels
// PACKING is smallest (the default), stored, lzss or huffman.
#pragma once
#include <string>

#include "resources/volume_writer.h"

namespace voltool {

// Feeds the manifest's scene files and items to `writer`; false with *error
// naming the manifest line at the first fault.
bool readManifest(const std::string& path, resources::VolumeWriter* writer, std::string* error);

}  // namespace voltool
