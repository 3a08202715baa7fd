/*
 * Picks a speech's pages in the current language and hands the sound and up to four turns to
 * screens::ShowText in one call.
 */
#include "story/kit/speech.h"

#include "screens/entry_points.h"
#include "story/kit/context.h"

namespace story::kit {

common::PageLines turn(const Speech& speech, int i) {
  if (i < 0 || i >= speech.turns) return nullptr;
  return english() ? speech.english[i] : speech.russian[i];
}

void say(const Speech& speech) {
  // A speech with 0 turns takes the default branch, which passes four null pages.
  switch (speech.turns) {
    case 1: screens::ShowText(speech.sound, turn(speech, 0)); break;
    case 2: screens::ShowText(speech.sound, turn(speech, 0), turn(speech, 1)); break;
    case 3: screens::ShowText(speech.sound, turn(speech, 0), turn(speech, 1), turn(speech, 2)); break;
    default:
      screens::ShowText(speech.sound, turn(speech, 0), turn(speech, 1), turn(speech, 2), turn(speech, 3));
      break;
  }
}

}  // namespace story::kit
