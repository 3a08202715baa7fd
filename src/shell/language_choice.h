// The language the game starts in, and the player's choice remembered for the
// next start.
#pragma once
#include <cstdint>
#include <string>

#include "shell/options.h"
#include "shell/settings.h"

namespace shell {

// The settings key of the remembered language: "en" or "ru".
constexpr const char* kLanguageKey = "language";

// The language of the player's locale: the first set of LC_ALL, LC_MESSAGES and
// LANG; a value beginning "ru" is Russian, anything else (or nothing) English.
int32_t localeLanguage(const Environment& env);

// --language when given; else the language last chosen in the game (the
// settings); else the locale's. A language flag (common/language.h).
int32_t startingLanguage(const Options& options, const Settings& settings, const Environment& env);

// Remembers a language chosen in the game in the settings file at `path`,
// keeping its other keys. False when the file cannot be written.
bool rememberLanguage(const std::string& path, int32_t flag);

}  // namespace shell
