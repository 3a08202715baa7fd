#include "shell/data_check.h"

#include <filesystem>
#include <system_error>
#include <vector>

#include "common/data_files.h"
#include "resources/archive_check.h"
#include "story/scene_table.h"

namespace shell {
namespace {

constexpr const char* kInterfaceFile = "res06.vol";

// The volumes of the scene table, each with its scene files, in table order.
std::vector<std::pair<std::string, std::vector<std::string>>> volumesOfTheTable() {
  std::vector<std::pair<std::string, std::vector<std::string>>> volumes;
  for (const story::SceneSpec& s : story::kSceneSpecs) {
    if (volumes.empty() || volumes.back().first != s.volume) volumes.push_back({s.volume, {}});
    volumes.back().second.push_back(s.sceneFile);
  }
  return volumes;
}

// "" for a regular file; else why it cannot be one of the game's files.
std::string presence(const std::string& path) {
  std::error_code ec;
  const std::filesystem::file_status status = std::filesystem::status(path, ec);
  if (!std::filesystem::exists(status)) return "is missing";
  if (!std::filesystem::is_regular_file(status)) return "is not a file";
  return "";
}

}  // namespace

DataFault checkGameData(const std::string& directory) {
  for (const auto& [volume, sceneFiles] : volumesOfTheTable()) {
    const std::string path = common::findDataFile(directory, volume);
    std::string what = presence(path);
    if (what.empty()) what = resources::volumeFault(path, sceneFiles);
    if (!what.empty()) return {path, what};
  }
  const std::string path = common::findDataFile(directory, kInterfaceFile);
  std::string what = presence(path);
  if (what.empty()) what = resources::interfaceFault(path);
  if (!what.empty()) return {path, what};
  return {};
}

}  // namespace shell
