// Where the player's saves and screenshots go. The defaults are the game's data
// folder (saves) and the current directory (screenshots); a player who cannot
// write there (an installed game, started from a read-only folder) gets folders
// of his own: $XDG_DATA_HOME/kalivera/ (else ~/.local/share/kalivera/) for the
// saves and his pictures folder for the screenshots. --save-dir always wins.
#pragma once
#include <string>

#include "platform/folders.h"

namespace shell {

struct FolderChoice {
  std::string folder;  // ending in '/'; empty: the current directory
  bool own = false;    // the player's own folder, chosen because the default is not writable
};

// --save-dir when given; else the data folder when it is writable; else the
// player's data folder ($XDG_DATA_HOME/kalivera/ when that is an absolute path,
// else $HOME/.local/share/kalivera/); with neither set, the data folder still.
FolderChoice saveFolder(const std::string& saveDirOption, const std::string& dataFolder,
                        const platform::Folders& folders);

// The player's pictures folder: XDG_PICTURES_DIR of user-dirs.dirs in
// $XDG_CONFIG_HOME (else ~/.config), as "$HOME/..." or an absolute path; else
// ~/Pictures/. Empty when HOME is not set and the file names no folder.
std::string picturesFolder(const platform::Folders& folders);

// The current directory when it is writable, else the pictures folder (when
// there is one).
FolderChoice screenshotFolder(const platform::Folders& folders);

// The line that tells the player, once, where his files go: "saves go to X (the
// data folder Y is not writable)". Empty for a folder that is not his own.
std::string ownFolderNotice(const char* what, const FolderChoice& choice, const std::string& defaultFolder);

}  // namespace shell
