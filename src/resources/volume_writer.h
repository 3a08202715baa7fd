// Builds volume archives: up to 10 scene files, each with up to 100 named items
// (names of 1 to 13 characters, unique within their directory). Each item is
// stored in the form its Packing asks for (by default the smallest). Used by
// voltool and the asset compiler; faults come back as false with error() set.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "resources/item_packer.h"

namespace resources {

class VolumeWriter {
 public:
  // Starts a scene file; the items added next go into it.
  bool addSceneFile(const std::string& name);
  // Packs and adds an item to the scene file started last.
  bool addItem(const std::string& name, const uint8_t* data, size_t size, Packing packing = Packing::kSmallest);
  // Adds an item already in its stored form (an envelope), byte for byte.
  bool addStoredItem(const std::string& name, std::vector<uint8_t> stored);

  // The whole archive; false when it would pass 4 GiB.
  bool build(std::vector<uint8_t>* volume);
  bool writeFile(const std::string& path);
  const std::string& error() const { return error_; }

 private:
  struct Item {
    std::string name;
    std::vector<uint8_t> stored;
  };
  struct SceneFile {
    std::string name;
    std::vector<Item> items;
  };
  bool fail(std::string message);
  bool checkName(const std::string& name, const char* what);

  std::vector<SceneFile> sceneFiles_;
  std::string error_;
};

}  // namespace resources
