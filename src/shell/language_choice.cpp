/*
 * Picks the starting language from --language, then from the saved setting, then from the locale
 * variables. It also writes a language chosen in the game back to the settings file.
 */
#include "shell/language_choice.h"

#include <string_view>

#include "common/language.h"

namespace shell {
namespace {

int32_t flagOf(std::string_view name) {
  if (name == "ru") return common::kRussian;
  if (name == "en") return common::kEnglish;
  return -1;
}

}  // namespace

int32_t localeLanguage(const Environment& env) {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = env ? env(name) : nullptr;
    // The first non-empty variable decides alone: with LC_ALL=C set, the result is English even
    // when LANG is ru_RU.UTF-8.
    if (value && *value) return std::string_view(value).substr(0, 2) == "ru" ? common::kRussian : common::kEnglish;
  }
  return common::kEnglish;
}

int32_t startingLanguage(const Options& options, const Settings& settings, const Environment& env) {
  // flagOf gives -1 for an empty or unknown value, which falls through to the next source.
  if (const int32_t asked = flagOf(options.language); asked >= 0) return asked;
  if (const int32_t kept = flagOf(settings.get(kLanguageKey)); kept >= 0) return kept;
  return localeLanguage(env);
}

bool rememberLanguage(const std::string& path, int32_t flag) {
  Settings settings = loadSettings(path);
  // Any flag other than Russian is stored as "en".
  settings.set(kLanguageKey, flag == common::kRussian ? "ru" : "en");
  return saveSettings(path, settings);
}

}  // namespace shell
