// What the game says, written once with its Russian twin and its sound:
//
//   KV_SAY(kStall, "sz03l03.wav", " \nThere are wooden spoons,\n ...", " \nНа прилавке ...");
//   KV_PAGE(kMeetNedEn, "..."); KV_PAGE(kMeetNedRu, "..."); ...
//   KV_SPEECH(kMeet, "sz03s01.wav", kMeetNedEn, kMeetNedRu, kMeetKateEn, kMeetKateRu);
//
// A speech is up to four turns (pages), each in English and Russian; saying it
// shows the turns of the current language in one text box. kit::say<kStall> is a
// hotspot handler that says it and returns 0, so a line needs no function of its own.
#pragma once
#include <cstddef>
#include <cstdint>

#include "common/types.h"
#include "story/kit/text_page.h"

namespace story::kit {

constexpr int kMaxTurns = 4;

struct Speech {
  const char* sound;
  common::PageLines english[kMaxTurns] = {};
  common::PageLines russian[kMaxTurns] = {};
  int turns = 0;

  // The pages in turn order, English and Russian alternating: en1, ru1, en2, ru2, ...
  template <class... Pages>
  consteval Speech(const char* soundName, const Pages&... pages) : sound(soundName) {
    static_assert(sizeof...(Pages) % 2 == 0, "every page of a speech has its Russian twin");
    static_assert(sizeof...(Pages) / 2 >= 1 && sizeof...(Pages) / 2 <= kMaxTurns, "a speech has one to four turns");
    const common::PageLines all[] = {static_cast<common::PageLines>(pages)...};
    turns = int(sizeof...(Pages) / 2);
    for (int i = 0; i < turns; ++i) {
      english[i] = all[2 * i];
      russian[i] = all[2 * i + 1];
    }
  }
};

// Shows the speech in the current language (a second request while a box is open
// is dropped, as every text request is).
void say(const Speech& speech);
// The pages it would show now.
common::PageLines turn(const Speech& speech, int i);

// Hotspot handlers that only speak.
template <const Speech& S>
int32_t say() {
  say(S);
  return 0;
}
template <const Speech& S>
int32_t sayItem(int32_t, int32_t, int32_t) {
  say(S);
  return 0;
}

}  // namespace story::kit

#define KV_SPEECH(name, sound, ...) static constexpr ::story::kit::Speech name{sound, __VA_ARGS__}

#define KV_SAY(name, sound, english, russian) \
  KV_PAGE(name##En, english);                 \
  KV_PAGE(name##Ru, russian);                 \
  KV_SPEECH(name, sound, name##En, name##Ru)
