/*
 * Holds the stock pages of the default answers in English and Russian, and the routines that show
 * them. Each pool is a pair of arrays of the same length, indexed alike, with an optional parallel
 * array of sound names. sayFromPool picks one index at random and shows the page of the current
 * language with that index's sound. startOver empties the items, the save record and most of the
 * story state, gives the first three items again and schedules a closing page, which in turn
 * schedules the market place request. poolSize and poolPage expose the same arrays to tests.
 */
#include "story/defaults.h"

#include <cstring>

#include "scene/inventory_window.h"
#include "scene/scene_switch.h"
#include "scene/script_model.h"
#include "screens/entry_points.h"
#include "screens/random.h"
#include "screens/screen_stack.h"
#include "story/kit/text_page.h"

namespace story {
namespace {

// The flag is read on each call, so a change of language takes effect at the next answer. Only
// flag 1 gives English; any other value gives Russian.
bool english() { return scene::languageFlag() == 1; }

// ---------------------------------------------------------------- hero
KV_PAGE(kHeroEn, " \nThis is Ned Crumbel, 21.\nQuite mad about computer\ngames and the Russian\nprincess.\n ");
KV_PAGE(kHeroRu, " \nЭто Нед Крамбл, 21 год.\nБез ума от компьютерных\nигр и от русской\nцаревны.\n ");

// ---------------------------------------------------------------- can't
KV_PAGE(kCant0En, " \nYou can't do it.\n ");
KV_PAGE(kCant1En, " \nOh, no\n ");
KV_PAGE(kCant2En, " \nNot tray.\n ");
KV_PAGE(kCant3En, " \nWhat?\n ");
KV_PAGE(kCant0Ru, " \nТак нельзя.\n ");
KV_PAGE(kCant1Ru, " \nОх, нет\n ");
KV_PAGE(kCant2Ru, " \nНе выйдет.\n ");
KV_PAGE(kCant3Ru, " \nЧто?\n ");
// kCantEn, kCantRu and kCantSounds are indexed together by sayFromPool, so all three must keep
// four entries in the same order. Both cantDo and poolSize repeat the literal 4.
const common::PageLines kCantEn[] = {kCant0En, kCant1En, kCant2En, kCant3En};
const common::PageLines kCantRu[] = {kCant0Ru, kCant1Ru, kCant2Ru, kCant3Ru};
const char* const kCantSounds[] = {"no00.wav", "no01.wav", "no02.wav", "no03.wav"};

// ---------------------------------------------------------------- OK
KV_PAGE(kOk0En, " \nOK\n ");
KV_PAGE(kOk1En, " \nYes.\n ");
KV_PAGE(kOk2En, " \nGood boy.\n ");
KV_PAGE(kOk3En, " \nGood.\n ");
KV_PAGE(kOk4En, " \nSuper Ok.\n ");
KV_PAGE(kOk0Ru, " \nЛадно.\n ");
KV_PAGE(kOk1Ru, " \nДа.\n ");
KV_PAGE(kOk2Ru, " \nМолодец.\n ");
KV_PAGE(kOk3Ru, " \nХорошо.\n ");
KV_PAGE(kOk4Ru, " \nЛучше некуда.\n ");
// These are indexed together like the refusals, with five entries each; okay and poolSize both
// repeat the literal 5.
const common::PageLines kOkEn[] = {kOk0En, kOk1En, kOk2En, kOk3En, kOk4En};
const common::PageLines kOkRu[] = {kOk0Ru, kOk1Ru, kOk2Ru, kOk3Ru, kOk4Ru};
const char* const kOkSounds[] = {"ok00.wav", "ok01.wav", "ok02.wav", "ok03.wav", "ok04.wav"};

// ---------------------------------------------------------------- threat
KV_PAGE(kThreat0En, " \nThere are less painful\nchoices of suicide, Neddy.\n ");
KV_PAGE(kThreat1En, " \nHave duly made\nup your Will?\n ");
KV_PAGE(kThreat2En, " \nAre your sure you\nare ready to die?\n ");
KV_PAGE(kThreat3En, " \nIs your life insured?\n ");
KV_PAGE(kThreat4En, " \nIf you want to get a\nbeating better wait\nfor a good reason.\n ");
KV_PAGE(kThreat5En, " \nSeeking for a trouble?  I\ncan give you one right now.\n ");
KV_PAGE(kThreat6En, " \nI wouldn't like to be\ntoo hard on you, but...\n ");
KV_PAGE(kThreat7En, " \nWant a good beating,\nyou m......!\n ");
KV_PAGE(kThreat8En, " \nGetting deal away with\nyou life? I'll help you!\n ");
KV_PAGE(kThreat9En, " \nBetter stop now. Or else\nI'll give you a hand.\n ");
KV_PAGE(kThreat10En, " \nCan't you see my sward?\nWant to know what it can\ndo to you?\n ");
KV_PAGE(kThreat11En, " \nFreeze! Or you'll get\na good blackeye.\n ");
KV_PAGE(kThreat12En, " \nHave you made up your will?\nIt may come in useful if\nyou do it again.\n ");
KV_PAGE(kThreat13En, " \nGuess what'll happen next.\n ");
KV_PAGE(kThreat14En, " \nIs your salary bug enough\nto pay for the medical\ntreat ment?\n ");
KV_PAGE(kThreat15En, " \nAre you deaf? Or know\nno Russian? I tell you\n\"freeze!\"\n ");
KV_PAGE(kThreat16En, " \nNow you'll get the first\nportion. The rest will be\npaid with a whip.\n ");
KV_PAGE(kThreat0Ru, " \nЕсть способы помереть\nи полегче, Недди.\n ");
KV_PAGE(kThreat1Ru, " \nА завещание-то\nсоставил, как положено?\n ");
KV_PAGE(kThreat2Ru, " \nУверен, что готов\nк смерти?\n ");
KV_PAGE(kThreat3Ru, " \nЖизнь-то застрахована?\n ");
KV_PAGE(kThreat4Ru, " \nКоли охота быть битым,\nтак хоть повод найди\nпутный.\n ");
KV_PAGE(kThreat5Ru, " \nБеды ищешь? Так я её\nтебе мигом устрою.\n ");
KV_PAGE(kThreat6Ru, " \nНе хотелось бы мне\nс тобой сурово, но...\n ");
KV_PAGE(kThreat7Ru, " \nВзбучки захотел,\nах ты, с......!\n ");
KV_PAGE(kThreat8Ru, " \nЖизнь не мила?\nТак я подсоблю!\n ");
KV_PAGE(kThreat9Ru, " \nУймись-ка лучше. Не то\nсам руку приложу.\n ");
KV_PAGE(kThreat10Ru, " \nСабли моей не видишь?\nХочешь узнать, что она\nс тобой сделает?\n ");
KV_PAGE(kThreat11Ru, " \nСтой смирно! Не то\nфонарь под глазом\nсхлопочешь.\n ");
KV_PAGE(kThreat12Ru, " \nЗавещание написал?\nПригодится, коли\nещё раз сунешься.\n ");
KV_PAGE(kThreat13Ru, " \nУгадай, что будет дальше.\n ");
KV_PAGE(kThreat14Ru, " \nЖалованья-то хватит\nлекарю заплатить\nза лечение?\n ");
KV_PAGE(kThreat15Ru, " \nОглох? Или по-русски\nне разумеешь? Сказано:\n\"стой!\"\n ");
KV_PAGE(kThreat16Ru, " \nВот тебе первая порция.\nОстальное получишь\nплетью.\n ");
// The array is sized by kThreatCount, so a shorter initializer list still compiles and
// value-initializes the missing entries. The list and the count must therefore be kept in step by
// hand.
const common::PageLines kThreatEn[kThreatCount] = {kThreat0En,  kThreat1En,  kThreat2En,  kThreat3En,  kThreat4En,
                                                   kThreat5En,  kThreat6En,  kThreat7En,  kThreat8En,  kThreat9En,
                                                   kThreat10En, kThreat11En, kThreat12En, kThreat13En, kThreat14En,
                                                   kThreat15En, kThreat16En};
const common::PageLines kThreatRu[kThreatCount] = {kThreat0Ru,  kThreat1Ru,  kThreat2Ru,  kThreat3Ru,  kThreat4Ru,
                                                   kThreat5Ru,  kThreat6Ru,  kThreat7Ru,  kThreat8Ru,  kThreat9Ru,
                                                   kThreat10Ru, kThreat11Ru, kThreat12Ru, kThreat13Ru, kThreat14Ru,
                                                   kThreat15Ru, kThreat16Ru};

// ---------------------------------------------------------------- rebuff
KV_PAGE(kRebuff0En, " \nDon't touch my pure virgin\nsoul with your dirty hands!\n ");
KV_PAGE(kRebuff1En, " \nBetter keep your hands\nin your pockets!\n ");
KV_PAGE(kRebuff2En, " \nDon't try to reach me with your hands!\nOr else I'll get my Mother on you!\n ");
KV_PAGE(kRebuff3En, " \nYou're too fast!\nBetter try your hands\nat something else.\n ");
KV_PAGE(kRebuff5En, " \nHands off,\nyou boody rascal!\n ");
KV_PAGE(kRebuff6En, " \nOK, what's next?\nI guess you don't\nknow yourself.\n ");
KV_PAGE(kRebuff7En, " \nWell, dear comrade,\nit's the way with\ndecent girls.\n ");
KV_PAGE(kRebuff8En, " \nKeep your hands off me,\nPrince Charming.\n ");
KV_PAGE(kRebuff9En, " \nOh, I'm going\nto melt!\n ");
KV_PAGE(kRebuff10En, " \nAnother man tried once\nthe same. He had to see\nhis doctor   immediately.\n ");
KV_PAGE(kRebuff11En, " \nOh, no. I see what you\nare driving at. It's  not\na thing to do a young girl!\n ");
KV_PAGE(kRebuff12En, " \nI'm sick and tired\nof your making love.\n ");
KV_PAGE(kRebuff13En, " \nTake care. My Dad is\nsomewhere around.\nBetter come when\nit get's dark.\n ");
KV_PAGE(kRebuff14En, " \nYou really what it?\nMay I call you\n'sugarfeet'?\n ");
KV_PAGE(kRebuff0Ru, " \nНе тронь мою девичью\nдушу грязными руками!\n ");
KV_PAGE(kRebuff1Ru, " \nДержи-ка руки\nпри себе!\n ");
KV_PAGE(kRebuff2Ru, " \nНе тянись ко мне руками!\nНе то матушку позову!\n ");
KV_PAGE(kRebuff3Ru, " \nБольно ты скорый!\nЗайми-ка руки\nчем другим.\n ");
KV_PAGE(kRebuff5Ru, " \nРуки прочь,\nнегодник окаянный!\n ");
KV_PAGE(kRebuff6Ru, " \nНу, а дальше что?\nНебось и сам\nне знаешь.\n ");
KV_PAGE(kRebuff7Ru, " \nЧто ж, милый друг,\nтак уж у порядочных\nдевиц заведено.\n ");
KV_PAGE(kRebuff8Ru, " \nНе распускай руки,\nкоролевич ты мой.\n ");
KV_PAGE(kRebuff9Ru, " \nОй, сейчас\nрастаю!\n ");
KV_PAGE(kRebuff10Ru, " \nОдин тут пробовал\nтак же. Потом к лекарю\nбегом бежал.\n ");
KV_PAGE(kRebuff11Ru, " \nНу нет. Вижу, куда\nты клонишь. С девицей\nтак не поступают!\n ");
KV_PAGE(kRebuff12Ru, " \nНадоели мне\nтвои ухаживания.\n ");
KV_PAGE(kRebuff13Ru, " \nОсторожней. Батюшка\nгде-то рядом.\nПриходи лучше,\nкак стемнеет.\n ");
KV_PAGE(kRebuff14Ru, " \nТы правда этого хочешь?\nМожно звать тебя\n\"сладеньким\"?\n ");
// Like the threats, this pool has no sounds, and index i picks the same line in both languages.
const common::PageLines kRebuffEn[kRebuffCount] = {kRebuff0En,  kRebuff1En,  kRebuff2En,  kRebuff3En, kRebuff3En,
                                                   kRebuff5En,  kRebuff6En,  kRebuff7En,  kRebuff8En, kRebuff9En,
                                                   kRebuff10En, kRebuff11En, kRebuff12En, kRebuff13En, kRebuff14En};
const common::PageLines kRebuffRu[kRebuffCount] = {kRebuff0Ru,  kRebuff1Ru,  kRebuff2Ru,  kRebuff3Ru, kRebuff3Ru,
                                                   kRebuff5Ru,  kRebuff6Ru,  kRebuff7Ru,  kRebuff8Ru, kRebuff9Ru,
                                                   kRebuff10Ru, kRebuff11Ru, kRebuff12Ru, kRebuff13Ru, kRebuff14Ru};

// ---------------------------------------------------------------- wrong key
KV_PAGE(kKey0En, " \nThis key does not fit\ninto the key hole.\n ");
KV_PAGE(kKey1En, " \nBetter try another door.\n ");
KV_PAGE(kKey2En, " \nThis door lock does\nnot fit this key.\n ");
KV_PAGE(kKey3En, " \nBetter try and find\nanother door.\n ");
KV_PAGE(kKey4En, " \nAlas! This key doesn't\nfit this keyhole.\n ");
KV_PAGE(kKey5En, " \nDo you open this door? Try\nand find the key that fits!\n ");
KV_PAGE(kKey6En, " \nYou just well use\nyour finger!\n ");
KV_PAGE(kKey7En, " \nAre you still day dreaming\nof Kalivera? You can't even\nfind the right key!\n ");
KV_PAGE(kKey8En, " \nThis key is good, but it\ndoe not fit this door.\n ");
KV_PAGE(kKey9En, " \nYou could open some other\ndoor with this key, not\nthis one.\n ");
KV_PAGE(kKey10En,
        " \nWell, can't make it?\nMake a couple more\nuseless attempts. Meanwhile\nKalivera will find somebody\nelse for a "
        "husband.\n ");
KV_PAGE(kKey11En, " \nYes, they could make a\ngood door in old Russia!\nYou won't open it with a\nwrong key!\n ");
KV_PAGE(kKey12En, " \nThis is not the door to be\nopened with any key you\nhappen to have at hand!\n ");
KV_PAGE(kKey13En,
        " \nIt's only in oriental\nfairly tale you could\nopen the door with a\nkey-word. Russian doors\nare unique! You need "
        "a\ngood key-to open it.\n ");
KV_PAGE(kKey14En,
        " \nWhat else can be done, if\na door would not open?\na) Skip it. Which\nobviously won't work.\nb) Break the door. "
        "Which\nis hardly possible.\nc) Look for another key.\nWhich is the only\nsensible way.\n ");
KV_PAGE(kKey15En, " \nI bet you won't do it\nwith THAT key.\n ");
KV_PAGE(kKey16En, " \nNo, it won't open... Perhaps\nyou send for specialist. A\nskilled burglar, fo instance.\n ");
KV_PAGE(kKey17En, " \nTo open THIS door with\nTHIS key is like to win\na million in lottery.\n ");
KV_PAGE(kKey18En, " \nWhat's the problem? Can't\nopen the door? Just find\na key that fits.\n ");
KV_PAGE(kKey0Ru, " \nЭтот ключ в скважину\nне лезет.\n ");
KV_PAGE(kKey1Ru, " \nПопробуй другую дверь.\n ");
KV_PAGE(kKey2Ru, " \nК этому ключу\nзамок не подходит.\n ");
KV_PAGE(kKey3Ru, " \nПоищи-ка лучше\nдругую дверь.\n ");
KV_PAGE(kKey4Ru, " \nУвы! Ключ к этой\nскважине не подходит.\n ");
KV_PAGE(kKey5Ru, " \nДверь открыть хочешь?\nНайди подходящий ключ!\n ");
KV_PAGE(kKey6Ru, " \nС тем же успехом\nможно пальцем!\n ");
KV_PAGE(kKey7Ru, " \nВсё о Каливере мечтаешь?\nА сам даже ключа\nподобрать не можешь!\n ");
KV_PAGE(kKey8Ru, " \nКлюч хорош, да\nне к этой двери.\n ");
KV_PAGE(kKey9Ru, " \nЭтим ключом можно\nоткрыть другую дверь,\nно не эту.\n ");
KV_PAGE(kKey10Ru,
        " \nЧто, не выходит?\nСделай ещё пару\nпустых попыток. А Каливера\nтем временем найдёт\nсебе другого "
        "жениха.\n ");
KV_PAGE(kKey11Ru, " \nДа, умели на Руси\nдвери делать!\nЧужим ключом такую\nне отопрёшь!\n ");
KV_PAGE(kKey12Ru, " \nЭту дверь не открыть\nпервым попавшимся\nключом!\n ");
KV_PAGE(kKey13Ru,
        " \nЭто лишь в восточной\nсказке дверь открывают\nволшебным словом.\nРусские двери особые!\nТут нужен добрый\nключ.\n ");
KV_PAGE(kKey14Ru,
        " \nЧто делать, если\nдверь не открывается?\nа) Бросить. Что явно\nне годится.\nб) Выломать. Что\n"
        "вряд ли получится.\nв) Искать другой ключ.\nЧто единственно\nразумно.\n ");
KV_PAGE(kKey15Ru, " \nСпорим, ЭТИМ ключом\nне откроешь.\n ");
KV_PAGE(kKey16Ru, " \nНет, не открыть... Может,\nпозвать умельца? Скажем,\nловкого взломщика.\n ");
KV_PAGE(kKey17Ru, " \nОткрыть ЭТУ дверь\nЭТИМ ключом - всё равно\nчто клад найти.\n ");
KV_PAGE(kKey18Ru, " \nВ чём беда? Дверь\nне открыть? Так найди\nподходящий ключ.\n ");
// Both wrongKey and wrongKeyItem draw from these nineteen pages per language.
const common::PageLines kKeyEn[kWrongKeyCount] = {kKey0En,  kKey1En,  kKey2En,  kKey3En,  kKey4En,
                                                  kKey5En,  kKey6En,  kKey7En,  kKey8En,  kKey9En,
                                                  kKey10En, kKey11En, kKey12En, kKey13En, kKey14En,
                                                  kKey15En, kKey16En, kKey17En, kKey18En};
const common::PageLines kKeyRu[kWrongKeyCount] = {kKey0Ru,  kKey1Ru,  kKey2Ru,  kKey3Ru,  kKey4Ru,
                                                  kKey5Ru,  kKey6Ru,  kKey7Ru,  kKey8Ru,  kKey9Ru,
                                                  kKey10Ru, kKey11Ru, kKey12Ru, kKey13Ru, kKey14Ru,
                                                  kKey15Ru, kKey16Ru, kKey17Ru, kKey18Ru};

// ---------------------------------------------------------------- cat
KV_PAGE(kCatEn, " \nI'm walking by myself\nWagging my tail.\nCatching the mice.\nHunting the birds.\n ");
KV_PAGE(kCatRu, " \nГуляю сам по себе,\nХвостом помахиваю.\nМышей ловлю.\nНа птиц охочусь.\n ");

// ---------------------------------------------------------------- start-over
KV_PAGE(kCorpseEn, " \nSome time later the\npeasants living in\nthe vicinity fished\na decayed corpse out\nof the river.\n ");
KV_PAGE(kCorpseRu, " \nНекоторое время спустя\nмужики из окрестных\nдеревень выловили\nиз реки истлевшее\nтело.\n ");

// Set only by cantDoAtPoint and read back through lastRefusedPoint. It holds the origin until the
// first such refusal.
ClickPoint g_refusedAt{0, 0};

// Shows one page of a pool picked at random (random(n - 1)), with its sound if any.
int32_t sayFromPool(const common::PageLines* en, const common::PageLines* ru, int count, const char* const* sounds) {
  // The one index i selects both the sound and the page of either language, so every array passed
  // in must hold at least count entries.
  const int i = screens::random(count - 1);
  screens::ShowText(sounds ? sounds[i] : "", english() ? en[i] : ru[i]);
  // Returns 0, as every routine here that returns a value does.
  return 0;
}

int32_t requestMarketPlace() {
  scene::requestScene("BEGIN.VOL", "SZ03.SZN");
  return 0;
}

// The closing page of a start-over; the market place follows once it is closed.
int32_t closingPage() {
  screens::ShowText("", english() ? kCorpseEn : kCorpseRu);
  // The request is scheduled instead of called, so the closing page reaches the screen before the
  // scene is requested.
  screens::schedule(requestMarketPlace, 1);
  return 0;
}

}  // namespace

// Has no effect at all; it serves clicks that should do nothing.
int32_t doNothing() { return 0; }

int32_t heroDescription() {
  // One fixed page per language, with no pool and no sound argument.
  screens::ShowText(english() ? kHeroEn : kHeroRu);
  return 0;
}

int32_t cantDo() { return sayFromPool(kCantEn, kCantRu, 4, kCantSounds); }
// The point and the item are ignored, and the answer is the same refusal as cantDo.
int32_t cantDoItem(int32_t, int32_t, int32_t) { return cantDo(); }

int32_t cantDoAtPoint(int32_t x, int32_t y, int32_t) {
  // Rounds each coordinate down to a multiple of 4, correcting for / truncating toward zero on
  // negatives. For example, x = 7 gives 4, x = -5 gives -1*4 - 4 = -8, and x = -4 gives -4 because
  // its remainder is 0.
  g_refusedAt = {x / 4 * 4 - (x % 4 < 0 ? 4 : 0), y / 4 * 4 - (y % 4 < 0 ? 4 : 0)};
  return cantDo();
}

ClickPoint lastRefusedPoint() { return g_refusedAt; }

int32_t okay() { return sayFromPool(kOkEn, kOkRu, 5, kOkSounds); }
int32_t threat() { return sayFromPool(kThreatEn, kThreatRu, kThreatCount, nullptr); }
int32_t rebuff() { return sayFromPool(kRebuffEn, kRebuffRu, kRebuffCount, nullptr); }
int32_t wrongKey() { return sayFromPool(kKeyEn, kKeyRu, kWrongKeyCount, nullptr); }
// The arguments are ignored, as in cantDoItem.
int32_t wrongKeyItem(int32_t, int32_t, int32_t) { return wrongKey(); }

// Returns the same lengths the callers pass to sayFromPool. The trailing 0 covers an enum value
// outside the five cases.
int poolSize(Pool pool) {
  switch (pool) {
    case Pool::kCant: return 4;
    case Pool::kOk: return 5;
    case Pool::kThreat: return kThreatCount;
    case Pool::kRebuff: return kRebuffCount;
    case Pool::kWrongKey: return kWrongKeyCount;
  }
  return 0;
}

common::PageLines poolPage(Pool pool, int i, bool english) {
  // Any index outside 0 to size - 1 gives nullptr, and so does every index of a pool whose size is
  // 0.
  if (i < 0 || i >= poolSize(pool)) return nullptr;
  switch (pool) {
    case Pool::kCant: return english ? kCantEn[i] : kCantRu[i];
    case Pool::kOk: return english ? kOkEn[i] : kOkRu[i];
    case Pool::kThreat: return english ? kThreatEn[i] : kThreatRu[i];
    case Pool::kRebuff: return english ? kRebuffEn[i] : kRebuffRu[i];
    case Pool::kWrongKey: return english ? kKeyEn[i] : kKeyRu[i];
  }
  return nullptr;
}

// One fixed page per language, shown without a sound, like heroDescription.
int32_t catRhyme() {
  screens::ShowText(english() ? kCatEn : kCatRu);
  return 0;
}

void startOver() {
  // Items are numbered 1 to kItemCount inclusive. The guard caps each item at 32 takes, so an item
  // that hasItem keeps reporting cannot hang the loop.
  for (int32_t item = 1; item <= scene::kItemCount; ++item) {
    // Money can be held twice and one take clears at most one cell.
    for (int guard = 0; guard < 32 && scene::hasItem(item); ++guard) scene::takeItem(item);
  }
  scene::SaveRecord& record = scene::saveRecord();
  // sizeof on the members zeroes both arrays in full, whatever their declared lengths.
  std::memset(record.area, 0, sizeof record.area);
  std::memset(record.globalFlags, 0, sizeof record.globalFlags);
  // Without a screen stack the story state is left as it is, but the items and the save record
  // have already been reset.
  if (screens::ScreenStack* s = screens::stack()) {
    uint8_t* story = s->storyState();
    // The eight bytes at 7000 lie inside the range zeroed below, so they are copied out first and
    // written back afterwards.
    uint8_t keep[8];
    std::memcpy(keep, story + 7000, 8);  // the list words of the scene still on screen
    // Zeroes from byte 1000 to the end of the story state, so bytes 0 to 999 keep their values.
    std::memset(story + 1000, 0, screens::kStoryStateSize - 1000);
    std::memcpy(story + 7000, keep, 8);
  }
  // Given without the hasItem check that giveStartingItems makes, since the loop above has already
  // taken these items.
  for (int32_t item = 1; item <= 3; ++item) scene::giveItem(item);
  // Scheduled rather than called, so the whole reset is done before the closing page appears.
  screens::schedule(closingPage, 1);
}

}  // namespace story
