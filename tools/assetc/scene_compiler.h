// Compiles one scene file's manifest into the items of that scene file: palettes
// quantised around the convention, plain pictures as palette indices, sprite sets
// cut from frame strips. Every fault stops the compile with one message naming
// the manifest line, the scene file and the item:
//   "assets/scenes/BEGIN.VOL/MAIN.SZN.txt:4: MAIN.SZN: MU.VGA: frame 3 needs ..."
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "manifest.h"
#include "palette_convention.h"
#include "resources/item_packer.h"

namespace assetc {

struct CompiledItem {
  std::string name;
  std::vector<uint8_t> bytes;  // the item as the game loads it (unpacked)
  resources::Packing packing = resources::Packing::kSmallest;
};

struct CompiledScene {
  std::string sceneFile;
  std::vector<CompiledItem> items;
  std::vector<std::string> inputs;  // every source file read (for the build's dependency list)
};

class SceneCompiler {
 public:
  SceneCompiler(const PaletteConvention& convention, std::string genDir)
      : convention_(convention), genDir_(std::move(genDir)) {}

  bool compile(const Manifest& manifest, CompiledScene* scene, std::string* error);

 private:
  const PaletteConvention& convention_;
  std::string genDir_;
};

}  // namespace assetc
