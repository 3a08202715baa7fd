// The player's own settings, kept between runs in a small text file of key=value
// lines in his configuration directory. The shell reads it at start-up and
// writes it when the player changes something the game remembers (the language;
// later the window's scale and fullscreen state). A missing or broken file means
// the defaults, never a failure.
#pragma once
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace shell {

class Settings {
 public:
  // Reads key=value lines: keys and values are trimmed of blanks; blank lines,
  // '#' comments and lines without '=' or without a key are skipped; a later
  // line of the same key wins.
  static Settings parse(std::string_view text);

  // The value of a key; empty when the key is not set.
  std::string get(std::string_view key) const;
  // Sets a key. A key that is empty or holds a blank, '=', '#' or a line break,
  // or a value with a line break, is refused (false): it could not be read back.
  bool set(const std::string& key, const std::string& value);
  // The file's text: one key=value line per key, in key order.
  std::string text() const;

 private:
  std::map<std::string, std::string, std::less<>> values_;
};

// An environment lookup (std::getenv by default): the value, or null when unset.
using Environment = std::function<const char*(const char* name)>;
const char* systemEnvironment(const char* name);

// Where the settings live: $XDG_CONFIG_HOME/kalivera/settings, else
// $HOME/.config/kalivera/settings (on Windows %APPDATA%\kalivera\settings
// first). Empty when the environment names no such directory.
std::string settingsPath(const Environment& env);

// The settings in the file; empty settings when it is missing or unreadable.
Settings loadSettings(const std::string& path);
// Writes the file, creating its directory; the old file is replaced only once
// the new one is complete. False when it cannot be written.
bool saveSettings(const std::string& path, const Settings& settings);

}  // namespace shell
