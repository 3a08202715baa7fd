/*
 * The flag lives in a function-local static that is set to English on first use; a player's choice
 * updates it before the sink is told.
 */
#include "common/language.h"

namespace common {
namespace {
LanguageChoiceSink g_choiceSink = nullptr;
}

int32_t& languageFlag() {
  static int32_t flag = kEnglish;
  return flag;
}

LanguageChoiceSink setLanguageChoiceSink(LanguageChoiceSink sink) {
  const LanguageChoiceSink old = g_choiceSink;
  g_choiceSink = sink;
  return old;
}

void chooseLanguage(int32_t flag) {
  languageFlag() = flag;
  if (g_choiceSink) g_choiceSink(flag);
}

}  // namespace common
