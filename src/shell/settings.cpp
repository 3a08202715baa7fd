/*
 * Parses, edits and serialises key=value settings, and finds, loads and saves their file.
 * loadSettings feeds the file's text to parse. saveSettings writes text() to a side file and
 * renames it over the old one. settingsPath picks the location from an injectable environment
 * lookup.
 */
#include "shell/settings.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace shell {
namespace {

// loadSettings reads at most this many bytes; anything beyond is ignored.
constexpr size_t kMaxFileSize = 64 * 1024;  // a settings file is a few lines

std::string_view trimmed(std::string_view s) {
  // Carriage returns count as blanks, so files with CRLF line ends parse the same way.
  const size_t a = s.find_first_not_of(" \t\r"), b = s.find_last_not_of(" \t\r");
  return a == std::string_view::npos ? std::string_view() : s.substr(a, b - a + 1);
}

// A variable that is set and not empty, or null.
const char* setVariable(const Environment& env, const char* name) {
  // An empty std::function finds no variable.
  const char* v = env ? env(name) : nullptr;
  return v && *v ? v : nullptr;
}

}  // namespace

Settings Settings::parse(std::string_view text) {
  Settings s;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    const std::string_view line = trimmed(text.substr(0, end));
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    const size_t eq = line.find('=');
    // The '#' test follows trimming, so indented comments are skipped too. There are no trailing
    // comments: " volume = 5 # x" gives key "volume" and value "5 # x".
    if (line.empty() || line.front() == '#' || eq == std::string_view::npos) continue;
    const std::string_view key = trimmed(line.substr(0, eq));
    if (!key.empty()) s.values_[std::string(key)] = std::string(trimmed(line.substr(eq + 1)));
  }
  return s;
}

std::string Settings::get(std::string_view key) const {
  // The transparent comparator lets a string_view key be looked up without building a string.
  const auto it = values_.find(key);
  return it == values_.end() ? std::string() : it->second;
}

bool Settings::set(const std::string& key, const std::string& value) {
  if (key.empty() || key.find_first_of(" \t\r\n=#") != std::string::npos) return false;
  if (value.find_first_of("\r\n") != std::string::npos) return false;
  // The value is trimmed as parse would trim it, so text() reads back the same value.
  values_[key] = std::string(trimmed(value));
  return true;
}

std::string Settings::text() const {
  std::string out;
  for (const auto& [key, value] : values_) out += key + "=" + value + "\n";
  return out;
}

const char* systemEnvironment(const char* name) { return std::getenv(name); }

std::string settingsPath(const Environment& env) {
  namespace fs = std::filesystem;
#ifdef _WIN32
  if (const char* appData = setVariable(env, "APPDATA")) return (fs::path(appData) / "kalivera" / "settings").string();
#endif
  // Unlike the player folders, a relative XDG_CONFIG_HOME is used as it stands.
  if (const char* config = setVariable(env, "XDG_CONFIG_HOME"))
    return (fs::path(config) / "kalivera" / "settings").string();
  if (const char* home = setVariable(env, "HOME"))
    return (fs::path(home) / ".config" / "kalivera" / "settings").string();
  return {};
}

Settings loadSettings(const std::string& path) {
  if (path.empty()) return {};
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  std::string text(kMaxFileSize, '\0');
  in.read(text.data(), std::streamsize(text.size()));
  text.resize(size_t(in.gcount()));
  return Settings::parse(text);
}

bool saveSettings(const std::string& path, const Settings& settings) {
  namespace fs = std::filesystem;
  if (path.empty()) return false;
  std::error_code ec;
  const fs::path file(path);
  // Errors in making the directory are ignored here; they show up when the open below fails.
  if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
  const fs::path fresh = file.string() + ".new";
  {
    std::ofstream out(fresh, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out << settings.text();
    out.flush();
    if (!out) {
      out.close();
      fs::remove(fresh, ec);
      return false;
    }
  }
  // The old file stays untouched until this rename; on failure the side file is removed.
  fs::rename(fresh, file, ec);
  if (!ec) return true;
  std::error_code ignored;
  fs::remove(fresh, ignored);
  return false;
}

}  // namespace shell
