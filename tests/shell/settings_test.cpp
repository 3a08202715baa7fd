// The player's settings file and the language the game starts in: what is read
// from the file and the environment, what a broken file gives, what is written.
#include "shell/settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "common/language.h"
#include "shell/language_choice.h"
#include "support/temp_dir.h"

using namespace shell;

namespace {

// An environment of the given variables only.
Environment environmentOf(std::map<std::string, std::string> vars) {
  // The map is moved into the lambda, so each returned c_str points into the lambda's own copy. It
  // stays valid as long as the Environment lives. A name not in the map reads as nullptr, meaning
  // unset.
  return [vars = std::move(vars)](const char* name) -> const char* {
    const auto it = vars.find(name);
    return it == vars.end() ? nullptr : it->second.c_str();
  };
}

TEST(Settings, ReadsKeyValueLinesAndSkipsWhatIsBroken) {
  // Building the std::string with an explicit length keeps the embedded NUL and the trailing byte.
  // A const char* constructor would stop at the first byte.
  static const char kJunk[] = "\0\xFF\x01language\x80=ru\n\xFE";
  struct Case {
    const char* what;
    std::string text;
    const char* language;  // the value read for "language"
  };
  // An expected "" means nothing was read: get returns "" for a missing key. Blanks around the key
  // and the value are trimmed, a CR is dropped, lines starting with '#' are skipped, and a later
  // line overrides an earlier one.
  const Case cases[] = {
      {"a plain line", "language=ru\n", "ru"},
      {"blanks and a carriage return", "  language =  ru \r\n", "ru"},
      {"a comment", "# language=en\nlanguage=ru", "ru"},
      {"a line without '='", "language ru\n", ""},
      {"no key", "=ru\n", ""},
      {"the later line wins", "language=ru\nlanguage=en\n", "en"},
      {"other keys around it", "scale=3\nlanguage=ru\nfullscreen=1", "ru"},
      {"bytes that are no text", std::string(kJunk, sizeof kJunk - 1), ""},
      {"an empty file", "", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(Settings::parse(c.text).get("language"), c.language) << c.what;
}

TEST(Settings, WhatIsSetIsWrittenAndReadBack) {
  Settings s;
  EXPECT_TRUE(s.set("language", "ru"));
  // The value is trimmed when set, so " 3 " is stored and written as "3".
  EXPECT_TRUE(s.set("scale", " 3 "));
  // text() writes one key=value line per key in key order. The remembered-language test relies on
  // this too, where "scale" read first still comes out after "language".
  EXPECT_EQ(s.text(), "language=ru\nscale=3\n");
  EXPECT_EQ(Settings::parse(s.text()).text(), s.text());
  // Refused keys are empty, contain a blank, contain '=', start with '#', or contain a line break.
  // Any of these would not read back as the same single key.
  for (const char* bad : {"", "two words", "a=b", "#x", "line\nbreak"}) EXPECT_FALSE(s.set(bad, "1")) << bad;
  // A value with a line break is refused, so one value can never write a second key into the file.
  EXPECT_FALSE(s.set("language", "ru\nscale=9"));
  EXPECT_EQ(s.text(), "language=ru\nscale=3\n") << "a refused key or value changes nothing";
}

TEST(Settings, LiveInThePlayersConfigurationDirectory) {
  struct Case {
    std::map<std::string, std::string> vars;
    std::string path;
  };
  const Case cases[] = {
      {{{"XDG_CONFIG_HOME", "/x/conf"}, {"HOME", "/home/ned"}}, "/x/conf/kalivera/settings"},
      {{{"XDG_CONFIG_HOME", ""}, {"HOME", "/home/ned"}}, "/home/ned/.config/kalivera/settings"},
      {{{"HOME", "/home/ned"}}, "/home/ned/.config/kalivera/settings"},
      {{}, ""},
  };
  // XDG_CONFIG_HOME plus "kalivera/settings" comes first, and an empty one counts as unset. Then
  // comes HOME plus ".config/kalivera/settings". With neither, the path is "", which the load and
  // save functions treat as no file.
  for (const Case& c : cases) EXPECT_EQ(settingsPath(environmentOf(c.vars)), c.path) << c.path;
}

TEST(Settings, AreSavedWithTheirDirectoryAndAMissingOrBrokenFileGivesNone) {
  testsupport::TempDir dir;
  // Neither "config" nor "kalivera" exists yet, so a successful save must create the directories
  // above the file.
  const std::string path = dir.file("config/kalivera/settings");
  EXPECT_EQ(loadSettings(path).text(), "") << "no file yet";
  Settings s;
  s.set("language", "ru");
  ASSERT_TRUE(saveSettings(path, s));
  EXPECT_EQ(loadSettings(path).get("language"), "ru");
  // A successful save leaves no ".new" file beside the settings.
  EXPECT_FALSE(std::filesystem::exists(path + ".new"));

  // When a directory stands at the file's path, loading gives empty settings and saving fails.
  // Saving also fails when a plain file blocks a directory on the path, or when the path is empty.
  std::filesystem::create_directories(dir.file("adir/settings"));  // a directory where the file should be
  EXPECT_EQ(loadSettings(dir.file("adir/settings")).text(), "");
  EXPECT_FALSE(saveSettings(dir.file("adir/settings"), s));
  dir.write("afile", std::string("x"));  // a file where the directory should be
  EXPECT_FALSE(saveSettings(dir.file("afile/settings"), s));
  EXPECT_FALSE(saveSettings("", s));
  EXPECT_EQ(loadSettings("").text(), "");
}

// The variables are looked at in the order LC_ALL, LC_MESSAGES, LANG, and an empty value counts as
// unset. A value starting "ru" gives Russian; anything else, or nothing set, gives English.
TEST(LanguageChoice, TheLocaleGivesRussianForRuAndEnglishForAnythingElse) {
  struct Case {
    std::map<std::string, std::string> vars;
    int32_t flag;
  };
  const Case cases[] = {
      {{{"LANG", "ru_RU.UTF-8"}}, common::kRussian},
      {{{"LANG", "ru"}}, common::kRussian},
      {{{"LANG", "en_GB.UTF-8"}}, common::kEnglish},
      {{{"LANG", "C.UTF-8"}}, common::kEnglish},
      {{{"LC_ALL", "C"}, {"LANG", "ru_RU.UTF-8"}}, common::kEnglish},                         // LC_ALL first
      {{{"LC_MESSAGES", "ru_UA.UTF-8"}, {"LANG", "en_US.UTF-8"}}, common::kRussian},          // then LC_MESSAGES
      {{{"LC_ALL", ""}, {"LC_MESSAGES", ""}, {"LANG", "ru_RU.KOI8-R"}}, common::kRussian},   // empty is unset
      {{}, common::kEnglish},
  };
  for (const Case& c : cases) {
    std::string vars;
    // Joins the variables only to name the failing case in the message.
    for (const auto& [k, v] : c.vars) vars += k + "=" + v + " ";
    EXPECT_EQ(localeLanguage(environmentOf(c.vars)), c.flag) << vars;
  }
}

// A --language option beats the remembered setting, which beats the locale. A remembered value
// that is neither en nor ru ("de") is ignored, so the Russian locale decides.
TEST(LanguageChoice, TheOptionBeatsTheLastChoiceWhichBeatsTheLocale) {
  const Environment russianLocale = environmentOf({{"LANG", "ru_RU.UTF-8"}});
  struct Case {
    const char* what;
    std::string option, settings;
    int32_t flag;
  };
  const Case cases[] = {
      {"nothing said: the locale", "", "", common::kRussian},
      {"the last choice", "", "language=en\n", common::kEnglish},
      {"an unknown last choice: the locale", "", "language=de\n", common::kRussian},
      {"the option", "en", "language=ru\n", common::kEnglish},
      {"the option again", "ru", "language=en\n", common::kRussian},
  };
  for (const Case& c : cases) {
    Options o;
    o.language = c.option;
    EXPECT_EQ(startingLanguage(o, Settings::parse(c.settings), russianLocale), c.flag) << c.what;
  }
}

// Remembering a language rewrites only the "language" key. "scale" survives, and the rewritten
// file comes out in key order.
TEST(LanguageChoice, ARememberedChoiceKeepsTheFilesOtherKeys) {
  testsupport::TempDir dir;
  const std::string path = dir.file("kalivera/settings");
  std::filesystem::create_directories(dir.file("kalivera"));
  dir.write("kalivera/settings", std::string("scale=3\nlanguage=en\n"));
  ASSERT_TRUE(rememberLanguage(path, common::kRussian));
  EXPECT_EQ(loadSettings(path).text(), "language=ru\nscale=3\n");
  ASSERT_TRUE(rememberLanguage(path, common::kEnglish));
  EXPECT_EQ(loadSettings(path).get("language"), "en");
}

}  // namespace
