// Where the player's saves and screenshots go: the defaults where he may write,
// his own folders where he may not, --save-dir above all; the pictures folder as
// user-dirs.dirs names it. The folders are a HeadlessFolders: nothing on the
// machine is looked at.
#include "shell/player_folders.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/headless_folders.h"

using namespace shell;

namespace {

// The data folder the save cases start from. It is given with its trailing slash, and a writable
// data folder comes back unchanged. The notice test quotes it verbatim in its message.
constexpr const char* kData = "/usr/share/kalivera/";

// A made-up machine: environment variables by name, file contents by path, and the folders that
// count as writable. A folder missing from `writable` is read-only to the functions under test.
struct Machine {
  std::map<std::string, std::string> variables;
  std::map<std::string, std::string> files;
  std::vector<std::string> writable;
};

// Loads every entry of the machine into a fresh HeadlessFolders. An empty Machine therefore stands
// for a machine with no variables, no files and nothing writable.
platform::HeadlessFolders foldersOf(const Machine& s) {
  platform::HeadlessFolders f;
  for (const auto& [name, value] : s.variables) f.setVariable(name, value);
  for (const auto& [path, text] : s.files) f.setFile(path, text);
  for (const std::string& dir : s.writable) f.setWritable(dir);
  return f;
}

TEST(PlayerFolders, SavesGoToTheDataFolderTheOptionsFolderOrThePlayersOwn) {
  struct Case {
    const char* what;
    std::string data;  // the data folder ("": the current directory)
    std::string saveDir;
    Machine setup;
    std::string folder;
    bool own;
  };
  // The empty string names the current directory. Listing it among the writable folders is how a
  // case makes the current directory writable.
  const std::string here;
  // Read-only data falls back to XDG_DATA_HOME plus "kalivera/", without doubling a trailing
  // slash. When that variable is empty or relative, the fallback is HOME plus
  // ".local/share/kalivera/". With neither set, the data folder is kept and `own` stays false.
  // --save-dir wins even over a writable data folder, and a missing trailing slash is added:
  // "/tmp/saves" becomes "/tmp/saves/".
  const Case cases[] = {
      {"a writable data folder", kData, "", {{{"HOME", "/home/ned"}}, {}, {kData}}, kData, false},
      {"a writable data folder, XDG set", kData, "", {{{"XDG_DATA_HOME", "/x/data"}}, {}, {kData}}, kData, false},
      {"read-only, XDG set", kData, "", {{{"XDG_DATA_HOME", "/x/data"}, {"HOME", "/home/ned"}}, {}, {}},
       "/x/data/kalivera/", true},
      {"read-only, XDG with a slash", kData, "", {{{"XDG_DATA_HOME", "/x/data/"}}, {}, {}}, "/x/data/kalivera/", true},
      {"read-only, XDG unset", kData, "", {{{"HOME", "/home/ned"}}, {}, {}}, "/home/ned/.local/share/kalivera/", true},
      {"read-only, XDG empty", kData, "", {{{"XDG_DATA_HOME", ""}, {"HOME", "/home/ned"}}, {}, {}},
       "/home/ned/.local/share/kalivera/", true},
      {"read-only, XDG relative (no path to use)", kData, "",
       {{{"XDG_DATA_HOME", "data"}, {"HOME", "/home/ned"}}, {}, {}}, "/home/ned/.local/share/kalivera/", true},
      {"read-only, nothing set", kData, "", {{}, {}, {}}, kData, false},
      {"--save-dir over a read-only folder", kData, "/tmp/saves", {{{"HOME", "/home/ned"}}, {}, {}}, "/tmp/saves/",
       false},
      {"--save-dir over a writable one", kData, "here/", {{{"XDG_DATA_HOME", "/x"}}, {}, {kData}}, "here/", false},
      {"the current directory, writable", here, "", {{{"HOME", "/h"}}, {}, {here}}, here, false},
      {"the current directory, read-only", here, "", {{{"HOME", "/h"}}, {}, {kData}}, "/h/.local/share/kalivera/",
       true},
  };
  // `own` is true only when the choice fell back to a folder of the player's own. Using --save-dir
  // or a writable data folder leaves it false.
  for (const Case& c : cases) {
    const FolderChoice got = saveFolder(c.saveDir, c.data, foldersOf(c.setup));
    EXPECT_EQ(got.folder, c.folder) << c.what;
    EXPECT_EQ(got.own, c.own) << c.what;
  }
}

TEST(PlayerFolders, ThePicturesFolderIsTheOneUserDirsNames) {
  // The file normally sits under HOME/.config. When XDG_CONFIG_HOME is set, the file there is read
  // instead, even if the HOME one also exists.
  const std::string conf = "/home/ned/.config/user-dirs.dirs", xdgConf = "/x/conf/user-dirs.dirs";
  struct Case {
    const char* what;
    Machine setup;
    std::string folder;
  };
  // Only a double-quoted value of the exact key XDG_PICTURES_DIR counts, and the later line wins.
  // Leading blanks, comment lines and a CR before the newline are tolerated, and backslash escapes
  // are undone. "$HOME" is replaced only as a whole word. A relative or unquoted value falls back
  // to HOME/Pictures/. Without HOME, a "$HOME" value or no file at all gives "", meaning no
  // pictures folder.
  const Case cases[] = {
      {"no file", {{{"HOME", "/home/ned"}}, {}, {}}, "/home/ned/Pictures/"},
      {"$HOME/...", {{{"HOME", "/home/ned"}}, {{conf, "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n"}}, {}},
       "/home/ned/Bilder/"},
      {"an absolute path, among other lines and comments",
       {{{"HOME", "/home/ned"}},
        {{conf, "# written by the desktop\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n  XDG_PICTURES_DIR=\"/srv/pics\"\r\n"}},
        {}},
       "/srv/pics/"},
      {"the later line wins",
       {{{"HOME", "/h"}}, {{"/h/.config/user-dirs.dirs", "XDG_PICTURES_DIR=\"/a\"\nXDG_PICTURES_DIR=\"/b\"\n"}}, {}},
       "/b/"},
      {"escaped characters", {{{"HOME", "/h"}}, {{"/h/.config/user-dirs.dirs", "XDG_PICTURES_DIR=\"/my \\\"pics\\\\\"\n"}}, {}},
       "/my \"pics\\/"},
      {"$HOME alone", {{{"HOME", "/h"}}, {{"/h/.config/user-dirs.dirs", "XDG_PICTURES_DIR=\"$HOME\"\n"}}, {}}, "/h/"},
      {"the file in XDG_CONFIG_HOME",
       {{{"HOME", "/home/ned"}, {"XDG_CONFIG_HOME", "/x/conf"}},
        {{xdgConf, "XDG_PICTURES_DIR=\"$HOME/Fotos\"\n"}, {conf, "XDG_PICTURES_DIR=\"$HOME/Wrong\"\n"}},
        {}},
       "/home/ned/Fotos/"},
      {"a relative path is no folder", {{{"HOME", "/h"}}, {{"/h/.config/user-dirs.dirs", "XDG_PICTURES_DIR=\"pics\"\n"}}, {}},
       "/h/Pictures/"},
      {"no quotes", {{{"HOME", "/h"}}, {{"/h/.config/user-dirs.dirs", "XDG_PICTURES_DIR=/pics\n"}}, {}}, "/h/Pictures/"},
      {"a look-alike key", {{{"HOME", "/h"}}, {{"/h/.config/user-dirs.dirs", "XDG_PICTURES_DIRS=\"/pics\"\n"}}, {}},
       "/h/Pictures/"},
      {"$HOMEX is not $HOME", {{{"HOME", "/h"}}, {{"/h/.config/user-dirs.dirs", "XDG_PICTURES_DIR=\"$HOMEX/p\"\n"}}, {}},
       "/h/Pictures/"},
      {"an absolute path without HOME", {{{"XDG_CONFIG_HOME", "/x/conf"}}, {{xdgConf, "XDG_PICTURES_DIR=\"/p\"\n"}}, {}},
       "/p/"},
      {"$HOME without HOME", {{{"XDG_CONFIG_HOME", "/x/conf"}}, {{xdgConf, "XDG_PICTURES_DIR=\"$HOME/p\"\n"}}, {}},
       ""},
      {"nothing at all", {{}, {}, {}}, ""},
  };
  // Every folder returned ends in a slash, including the escaped one and "$HOME" alone.
  for (const Case& c : cases) EXPECT_EQ(picturesFolder(foldersOf(c.setup)), c.folder) << c.what;
}

TEST(PlayerFolders, ScreenshotsGoToTheCurrentDirectoryOrThePicturesFolder) {
  struct Case {
    const char* what;
    Machine setup;
    std::string folder;
    bool own;
  };
  // Listing "" as writable keeps screenshots in the current directory (folder "", not own). When
  // there is no pictures folder to use, they also stay there with `own` false. The named-pictures
  // file has no final newline, and its last line is still read.
  const Case cases[] = {
      {"a writable current directory", {{{"HOME", "/h"}}, {}, {""}}, "", false},
      {"read-only", {{{"HOME", "/h"}}, {}, {}}, "/h/Pictures/", true},
      {"read-only, named pictures", {{{"HOME", "/h"}}, {{"/h/.config/user-dirs.dirs", "XDG_PICTURES_DIR=\"/p\""}}, {}},
       "/p/", true},
      {"read-only, no pictures folder to go to", {{}, {}, {}}, "", false},
  };
  for (const Case& c : cases) {
    const FolderChoice got = screenshotFolder(foldersOf(c.setup));
    EXPECT_EQ(got.folder, c.folder) << c.what;
    EXPECT_EQ(got.own, c.own) << c.what;
  }
}

// The notice names the kind of file and the chosen folder. An empty data folder is worded as the
// current directory. A choice that is not the player's own gives an empty notice, so nothing is
// printed.
TEST(PlayerFolders, ThePlayerIsToldOnlyAboutHisOwnFolders) {
  EXPECT_EQ(ownFolderNotice("saves", {"/h/.local/share/kalivera/", true}, kData),
            "saves go to /h/.local/share/kalivera/ (the folder /usr/share/kalivera/ is not writable)");
  EXPECT_EQ(ownFolderNotice("screenshots", {"/h/Pictures/", true}, ""),
            "screenshots go to /h/Pictures/ (the current directory is not writable)");
  EXPECT_EQ(ownFolderNotice("saves", {kData, false}, kData), "");
}

}  // namespace
