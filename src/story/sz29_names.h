// The names the Tsar offers in his hall (SZ29): six decoys from a table of 61 girls'
// names and the princess's true name, in code page 866, each with two leading
// blanks and one trailing blank. Russian in both languages.
#pragma once
#include <cstdint>

#include "story/kit/text_page.h"

namespace story {

constexpr int kNameListSize = 7;
constexpr int kFirstNameEntry = 6;  // the first name's entry in the choice table
constexpr int kDecoyCount = 61;

namespace names_detail {

// In this order: a decoy is picked by its number.
KV_LINES(kDecoys,
        "  Любовь \n  Елена \n  Алла \n  Марья \n  Дарья \n  Наталья \n  Нинила \n  Софья \n"
        "  Капиталина \n  Феофания \n  Лариса \n  Лиза \n  Акулина \n  Луиза \n  Лаура \n  Лидия \n"
        "  Лукерья \n  Лена \n  Лека \n  Вероника \n  Катерина \n  Камилла \n  Надежда \n  Нелли \n"
        "  Настя \n  Нина \n  Евдокия \n  Евлампия \n  Ефимия \n  Эмилия \n  Ольга \n  Оксана \n"
        "  Олеся \n  Эльза \n  Элиза \n  Элизабет \n  Каролина \n  Юлия \n  Лилия \n  Прасковья \n"
        "  Ульяна \n  Джессика \n  Марина \n  Зоя \n  Зинаида \n  Виктория \n  Пульхерия \n  Марта \n"
        "  Илга \n  Изаура \n  Аксинья \n  Агафья \n  Анфиса \n  Анна \n  Агнетта \n  Афродита \n"
        "  Аделаида \n  Артемида \n  Гера \n  Галина \n  Маргарита ");
static_assert(kDecoys.lineCount() == kDecoyCount, "the decoy table holds 61 names");

KV_LINES(kTrueName, "  Снежана ");

}  // namespace names_detail

inline const char* decoyName(int i) {
  return (i >= 0 && i < kDecoyCount) ? names_detail::kDecoys.lines[i] : nullptr;
}
inline const char* trueName() { return names_detail::kTrueName.lines[0]; }

struct NameList {
  const char* names[kNameListSize] = {};
  int32_t correct = -1;  // the position of the true name
};

// Draws a list with `random` (0..n inclusive): first the true name's position
// random(6), then for every other position in order a decoy random(60). Decoys may
// repeat.
inline NameList drawNameList(int32_t (*random)(int32_t)) {
  NameList list;
  list.correct = random(kNameListSize - 1);
  for (int i = 0; i < kNameListSize; ++i)
    list.names[i] = i == list.correct ? trueName() : decoyName(random(kDecoyCount - 1));
  return list;
}

}  // namespace story
