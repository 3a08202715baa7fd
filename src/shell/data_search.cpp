/*
 * Builds the ordered list of folders to search for the game data and picks the first one that
 * holds begin.vol. dataFoldersOfThisProgram passes the running program's path and the build's
 * install folder to dataFolders. firstFolderWithData then tests each folder in turn.
 */
#include "shell/data_search.h"

#include <filesystem>
#include <system_error>

#include "common/data_files.h"
#include "platform/program_file.h"

namespace shell {
namespace {

std::string withSlash(std::string dir) {
  // An empty folder stays empty and still means the current directory; "data" becomes "data/" and
  // "data/" is left as it is.
  if (!dir.empty() && dir.back() != '/') dir.push_back('/');
  return dir;
}

bool holdsData(const std::string& folder) {
  // With the error_code, is_regular_file does not throw, so a missing or unreadable path simply
  // counts as holding no data.
  std::error_code ec;
  return std::filesystem::is_regular_file(common::findDataFile(folder, "begin.vol"), ec);
}

}  // namespace

std::vector<std::string> dataFolders(const std::string& commandPath, const std::string& programFile,
                                     const std::string& installedFolder) {
  std::string own = common::directoryOfCommand(commandPath);
  if (own.empty()) own = common::directoryOfCommand(programFile);
  std::vector<std::string> folders{own};
  if (!own.empty()) folders.push_back(own + "../share/kalivera/");
  // The comparison is made after adding the slash, so "/opt/k" and "/opt/k/" are not both listed.
  if (!installedFolder.empty() && withSlash(installedFolder) != own) folders.push_back(withSlash(installedFolder));
  return folders;
}

std::string firstFolderWithData(const std::vector<std::string>& folders) {
  for (const std::string& folder : folders)
    if (holdsData(folder)) return folder;
  // When no folder holds data, the first folder is returned, so later steps still have a place to
  // report.
  return folders.empty() ? std::string() : folders.front();
}

std::vector<std::string> dataFoldersOfThisProgram(const std::string& commandPath) {
#ifdef KALIVERA_INSTALLED_DATA
  const std::string installed = KALIVERA_INSTALLED_DATA;
#else
  const std::string installed;
#endif
  return dataFolders(commandPath, platform::runningProgramPath(), installed);
}

}  // namespace shell
