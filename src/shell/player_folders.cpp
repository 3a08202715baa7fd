/*
 * Chooses the folders for saves and screenshots from a platform::Folders object, which answers
 * environment lookups, writability checks and file reads. saveFolder and screenshotFolder try the
 * default first and fall back to a folder under the player's XDG or HOME directories, marking that
 * fallback as own. picturesFolder reads user-dirs.dirs line by line through picturesLine.
 * ownFolderNotice turns a FolderChoice into the message shown when a fallback was taken.
 */
#include "shell/player_folders.h"

#include <optional>
#include <string_view>

namespace shell {
namespace {

// Appends '/' unless the folder already ends in one; an empty folder stays empty, since it stands
// for the current directory.
std::string withSlash(std::string dir) {
  if (!dir.empty() && dir.back() != '/') dir.push_back('/');
  return dir;
}

// A variable that is set and not empty, or null.
const char* setVariable(const platform::Folders& folders, const char* name) {
  const char* v = folders.variable(name);
  return v && *v ? v : nullptr;
}

// A relative XDG value is ignored as if unset, so callers fall back to HOME.
const char* absoluteVariable(const platform::Folders& folders, const char* name) {
  const char* v = setVariable(folders, name);
  return v && v[0] == '/' ? v : nullptr;
}

// The value of a line `XDG_PICTURES_DIR="..."`: "$HOME" at its start stands for
// the home folder, a backslash makes the next character plain; anything but a
// quoted absolute path (after that) is no value.
std::optional<std::string> picturesLine(std::string_view line, const char* home) {
  constexpr std::string_view kKey = "XDG_PICTURES_DIR=";
  const size_t start = line.find_first_not_of(" \t");
  if (start == std::string_view::npos || line.substr(start, kKey.size()) != kKey) return std::nullopt;
  std::string_view quoted = line.substr(start + kKey.size());
  while (!quoted.empty() && (quoted.back() == ' ' || quoted.back() == '\t' || quoted.back() == '\r'))
    quoted.remove_suffix(1);
  if (quoted.size() < 2 || quoted.front() != '"' || quoted.back() != '"') return std::nullopt;
  std::string_view raw = quoted.substr(1, quoted.size() - 2);
  std::string path;
  // Only "$HOME" alone or followed by '/' is replaced. "$HOMEX/p" stays as written, is not
  // absolute and yields no value. With home "/home/a", "$HOME/Pics" gives "/home/a/Pics".
  if (raw.substr(0, 5) == "$HOME" && (raw.size() == 5 || raw[5] == '/')) {
    if (!home) return std::nullopt;
    path = home;
    raw.remove_prefix(5);
  }
  // A backslash copies the character after it as is; a trailing backslash has nothing after it and
  // is kept.
  for (size_t i = 0; i < raw.size(); ++i) path += raw[i] == '\\' && i + 1 < raw.size() ? raw[++i] : raw[i];
  if (path.empty() || path[0] != '/') return std::nullopt;
  return path;
}

}  // namespace

FolderChoice saveFolder(const std::string& saveDirOption, const std::string& dataFolder,
                        const platform::Folders& folders) {
  // A given option is returned without any writability test.
  if (!saveDirOption.empty()) return {withSlash(saveDirOption), false};
  if (folders.writable(dataFolder)) return {dataFolder, false};
  if (const char* data = absoluteVariable(folders, "XDG_DATA_HOME")) return {withSlash(data) + "kalivera/", true};
  if (const char* home = setVariable(folders, "HOME")) return {withSlash(home) + ".local/share/kalivera/", true};
  // With neither variable usable, the unwritable data folder is returned and not marked own, so no
  // notice follows.
  return {dataFolder, false};
}

std::string picturesFolder(const platform::Folders& folders) {
  const char* home = setVariable(folders, "HOME");
  std::string config;
  if (const char* c = absoluteVariable(folders, "XDG_CONFIG_HOME")) config = withSlash(c);
  else if (home) config = withSlash(home) + ".config/";
  std::optional<std::string> named;
  if (!config.empty())
    if (const std::optional<std::string> text = folders.readText(config + "user-dirs.dirs")) {
      std::string_view rest = *text;
      while (!rest.empty()) {
        const size_t end = rest.find('\n');
        // Every line is tried, so the last valid XDG_PICTURES_DIR line in the file wins.
        if (std::optional<std::string> path = picturesLine(rest.substr(0, end), home)) named = std::move(path);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
      }
    }
  if (named) return withSlash(*named);
  return home ? withSlash(home) + "Pictures/" : std::string();
}

FolderChoice screenshotFolder(const platform::Folders& folders) {
  // An empty folder string stands for the current directory in both results.
  if (folders.writable("")) return {"", false};
  const std::string pictures = picturesFolder(folders);
  if (pictures.empty()) return {"", false};
  return {pictures, true};
}

std::string ownFolderNotice(const char* what, const FolderChoice& choice, const std::string& defaultFolder) {
  if (!choice.own) return {};
  const std::string place = defaultFolder.empty() ? "the current directory" : "the folder " + defaultFolder;
  return std::string(what) + " go to " + choice.folder + " (" + place + " is not writable)";
}

}  // namespace shell
