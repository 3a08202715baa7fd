// The window's scale and fullscreen state, remembered in the settings file next
// to the language: what the player last chose (--scale, --fullscreen, --window,
// Alt+Enter) is how the next game opens, unless its command line says otherwise.
#pragma once
#include <string>

#include "shell/options.h"
#include "shell/settings.h"

namespace shell {

// The settings keys: "scale" (1..8) and "fullscreen" (0 or 1).
constexpr const char* kScaleKey = "scale";
constexpr const char* kFullscreenKey = "fullscreen";

struct WindowChoice {
  int scale = 0;  // 0: the largest that fits
  bool fullscreen = false;
};

// --scale and --fullscreen/--window when given; else the remembered values when
// they are valid (a scale of one digit 1..8, a fullscreen of 0 or 1); else the
// defaults. A broken value is never used.
WindowChoice startingWindow(const Options& options, const Settings& settings);

// Puts the window options of the command line into `settings`; true when one
// of them changed what is kept.
bool keepWindowOptions(const Options& options, Settings& settings);

// Remembers the fullscreen state (Alt+Enter) in the file at `path`, keeping its
// other keys. False when the file cannot be written.
bool rememberFullscreen(const std::string& path, bool fullscreen);

}  // namespace shell
