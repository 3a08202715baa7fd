/*
 * Chooses the window's starting scale and fullscreen state from the command line or the settings
 * file, and writes the command line's choices back.
 */
#include "shell/window_settings.h"

namespace shell {
namespace {

constexpr int kMaxScale = 8;  // as --scale takes

int keptScale(const Settings& settings) {
  const std::string v = settings.get(kScaleKey);
  // Only a single digit from 1 to 8 is accepted. "12" fails the size test and "9" fails the range
  // test, and both give 0.
  if (v.size() != 1 || v[0] < '1' || v[0] > char('0' + kMaxScale)) return 0;
  return v[0] - '0';
}

// 1 or 0 for a kept state, -1 for none (or a broken one).
int keptFullscreen(const Settings& settings) {
  const std::string v = settings.get(kFullscreenKey);
  return v == "1" ? 1 : v == "0" ? 0 : -1;
}

bool setIfChanged(Settings& settings, const char* key, const std::string& value) {
  // An equal value is not written again, so an unchanged option reports false.
  if (settings.get(key) == value) return false;
  return settings.set(key, value);
}

}  // namespace

WindowChoice startingWindow(const Options& options, const Settings& settings) {
  WindowChoice w;
  w.scale = options.scale > 0 ? options.scale : keptScale(settings);
  w.fullscreen = options.fullscreen ? *options.fullscreen : keptFullscreen(settings) == 1;
  return w;
}

bool keepWindowOptions(const Options& options, Settings& settings) {
  bool changed = false;
  // changed comes last in the ||, so setIfChanged still runs when an earlier key has already
  // changed.
  if (options.scale > 0) changed = setIfChanged(settings, kScaleKey, std::to_string(options.scale)) || changed;
  if (options.fullscreen) changed = setIfChanged(settings, kFullscreenKey, *options.fullscreen ? "1" : "0") || changed;
  return changed;
}

bool rememberFullscreen(const std::string& path, bool fullscreen) {
  Settings settings = loadSettings(path);
  settings.set(kFullscreenKey, fullscreen ? "1" : "0");
  return saveSettings(path, settings);
}

}  // namespace shell
