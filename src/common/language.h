// The language every text of the game is shown in: English or Russian. The shell
// sets it before the first scene; the panel's language button switches it; the
// scripts, the key help and the save menu read it whenever they draw or speak.
// It is not saved with a game.
#pragma once
#include <cstdint>

namespace common {

constexpr int32_t kRussian = 0;
constexpr int32_t kEnglish = 1;

// The language flag: 1 English (the value at start), 0 Russian.
int32_t& languageFlag();
inline bool englishShown() { return languageFlag() == kEnglish; }

// Told of a language the player chose in the game (the shell remembers it for
// the next start). Null: nobody listens.
using LanguageChoiceSink = void (*)(int32_t flag);
// Installs the sink and returns the previous one.
LanguageChoiceSink setLanguageChoiceSink(LanguageChoiceSink sink);

// The player's choice: sets the flag and tells the sink.
void chooseLanguage(int32_t flag);

}  // namespace common
