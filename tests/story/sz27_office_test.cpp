// The clerk's office: what each row answers, the walk-ups, the entries and the
// edges, the clerk's talk and his fee, the refusals of every other item and of
// every key, the edict for walking into the Tsar's door unbidden; then the real
// program: a game saved and restored before the clerk, the walkthrough's step from
// the clerk to the Tsar's hall, and the office's reviewed picture.
#include "sz_palace_inner_support.h"

using namespace palaceinner;
using testsupport::RunnerLines;
using testsupport::runReplay;
using testsupport::Script;

namespace {

enum Row { kHero, kRoom, kDesk, kDoor, kCarpet, kClerk, kDeacon, kGuard };
enum Word { kTalkedToClerk, kPermission, kTalkedToDeacon, kTalkedToGuard, kEdict };
constexpr int32_t kGold = 4;
constexpr int kArea = 7568;  // the office's words in the story state
constexpr const char* kJustTheThing =
    "CLERK: \"That's just the thing! Gold doesn't talk, but it can work magic!  Go to the Tsar's hall and "
    "quickly now!\"";
constexpr const char* kEdictText = "CLERK: \"Write it down: for forcing the Tsar's door, the whip!\"";

class OfficeTest : public PalaceFixture {
 protected:
  void enter(int32_t previous = 26) { enterScene(story::kSz27, previous); }
};

TEST_F(OfficeTest, EveryRowAnswers) {
  checkRows(story::kSz27, 26,
            {
                {kHero, "say: This is Ned Crumbel, 21.", "can't", "can't", "can't"},
                {kRoom, "say: The Tsar's chancellery.  Here", "can't", "can't", "can't"},
                {kDesk, "say: A desk heaped with scrolls and", "can't", "can't", "can't"},
                {kDoor, "say: The door to the Tsar's hall.", "can't", "say: GUARD: \"Nobody sees the Tsar", "can't"},
                {kCarpet, "say: A carpet from over the sea,", "can't", "can't", "can't"},
                {kClerk, "say: A clerk scratching away with", "say: CLERK: \"Time is gold, young man.", "can't",
                 "say: CLERK: \"You are not going to give me"},
                {kDeacon, "say: The deacon who brought Ned", "say: DEACON: \"I have done my part, my son.", "can't",
                 "say: DEACON: \"I don't need it.\""},
                {kGuard, "say: A guard with a halberd before", "threat", "threat", "say: GUARD: \"Keep it!\""},
            });
  EXPECT_EQ(word(kTalkedToClerk), 1);
  EXPECT_EQ(word(kTalkedToDeacon), 1);
  EXPECT_EQ(word(kTalkedToGuard), 1);
  EXPECT_EQ(word(kPermission), 0);
}

// The clerk is talked to and paid from before his desk; the door is tried from
// before it. The deacon and the guard answer where the hero stands.
TEST_F(OfficeTest, HandlersWalkTheHeroUpToTheDeskAndTheDoor) {
  enter();
  giveItems({kGold, 3});
  const struct {
    const char* what;
    std::function<void()> click;
    std::optional<WalkUp> spot;
  } cases[] = {
      {"talk to the clerk", [this] { talk(kClerk); }, WalkUp{132, 116, 0, 1}},
      {"the watch to the clerk", [this] { use(3, kClerk); }, WalkUp{132, 116, 0, 2 + 3 - 1}},
      {"hand on the door", [this] { hand(kDoor); }, WalkUp{276, 136, 2, 0}},
      {"talk to the deacon", [this] { talk(kDeacon); }, std::nullopt},
      {"the watch to the guard", [this] { use(3, kGuard); }, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    c.click();
    said();
    EXPECT_EQ(lastWalkUp(), c.spot);
  }
}

TEST_F(OfficeTest, TheHeroArrivesFromTheSuitorsHallOrBackFromTheTsar) {
  struct Case {
    int32_t from, x, y, facing;
  };
  for (const Case& c : {Case{26, 0, 140, 2}, Case{29, 276, 136, 6}, Case{3, 0, 140, 2}, Case{32, 0, 140, 2}}) {
    SCOPED_TRACE(c.from);
    hero().setX(77);
    enter(c.from);
    EXPECT_EQ(hero().x(), c.x);
    EXPECT_EQ(hero().y(), c.y);
    EXPECT_EQ(hero().facing(), c.facing);
    leave();
  }
}

TEST_F(OfficeTest, TheLeftDoorLeadsBackAndTheTsarsDoorOnlyWithLeave) {
  setAreaWord(story::kSz27, kPermission, 1);
  enter();
  EXPECT_EQ(edges(), (std::vector<std::string>{"go: SZ26.SZN", "wall", "wall", "go: SZ29.SZN", "wall", "wall"}));
  EXPECT_EQ(word(kEdict), 0);
  EXPECT_EQ(story::kit::frameOf(kDoor - 1), 1) << "the door stands open";
}

TEST_F(OfficeTest, TheClerkSaysTimeIsGoldThenShorter) {
  enter();
  talk(kClerk);
  EXPECT_EQ(page(), "CLERK: \"Time is gold, young man. Time is gold!\"");
  for (int i = 0; i < 2; ++i) {
    talk(kClerk);
    EXPECT_EQ(page(), "CLERK: \"Time is gold!\"");
  }
  leave();
  enter();
  talk(kClerk);
  EXPECT_EQ(page(), "CLERK: \"Time is gold!\"") << "he remembers across visits";
}

// The pot of gold: taken, the leave given, the door opened, and the hero on his
// way to the Tsar's hall once the page is closed; the other items stay his.
TEST_F(OfficeTest, TheGoldBuysTheClerksLeaveAndTheWayToTheTsar) {
  enter();
  giveItems({1, 19, kGold, 24});
  use(kGold, kClerk);
  EXPECT_EQ(scene::sceneControl().requestFlags[0], 0) << "not before the page is read";
  EXPECT_EQ(page(), kJustTheThing);
  EXPECT_EQ(items(), (std::vector<int32_t>{1, 19, 24}));
  EXPECT_EQ(word(kPermission), 1);
  EXPECT_EQ(story::kit::frameOf(kDoor - 1), 1);
  EXPECT_EQ(playOn(), std::vector<std::string>{});
  EXPECT_STREQ(scene::sceneControl().names.sceneFile, "SZ29.SZN");
}

// Everything but the gold is no fee to the clerk, and nobody else takes anything;
// every key on every row is the wrong key, answered where the hero stands.
TEST_F(OfficeTest, EveryOtherItemIsRefusedAndEveryKeyIsTheWrongOne) {
  enter();
  struct Case {
    Row row;
    const char* answer;
  };
  const Case others[] = {
      {kClerk, "say: CLERK: \"You are not going to give me"},
      {kDeacon, "say: DEACON: \"I don't need it.\""},
      {kGuard, "say: GUARD: \"Keep it!\""},
      {kDoor, "can't"},
      {kDesk, "can't"},
  };
  for (int32_t item = 1; item <= 26; ++item) {
    if (item == kGold) continue;
    SCOPED_TRACE("item " + std::to_string(item));
    giveItems({item});
    const bool key = item >= 18 && item <= 22;
    for (const Case& c : others) {
      SCOPED_TRACE(c.row);
      use(item, c.row);
      EXPECT_EQ(said(), key ? "wrong key" : c.answer);
      if (key) {
        EXPECT_FALSE(lastWalkUp().has_value()) << "at once";
      }
      EXPECT_EQ(copies(item), 1);
    }
    for (Row row : {kRoom, kCarpet}) {
      use(item, row);
      EXPECT_EQ(said(), key ? "wrong key" : "can't") << "row " << row;
    }
    use(item, kHero);  // Ned's own row keeps the usual answer, keys included
    EXPECT_EQ(said(), "can't");
  }
  EXPECT_EQ(word(kPermission), 0);
  // The gold itself, offered to the deacon or the guard, is refused too.
  giveItems({kGold});
  use(kGold, kDeacon);
  EXPECT_EQ(said(), "say: DEACON: \"I don't need it.\"");
  use(kGold, kGuard);
  EXPECT_EQ(said(), "say: GUARD: \"Keep it!\"");
  EXPECT_EQ(copies(kGold), 1);
}

// Walking into the Tsar's door before the clerk is paid: the clerk's edict, and the
// punishment yard, with every item kept. The door tried by hand only gets the
// guard's word.
TEST_F(OfficeTest, ForcingTheTsarsDoorBringsTheEdictAndTheWhip) {
  enter();
  giveItems({1, kGold});
  hand(kDoor);
  EXPECT_EQ(said(), "say: GUARD: \"Nobody sees the Tsar");
  EXPECT_EQ(word(kEdict), 0);
  // Across the door's edge, the fourth of the floor's (listed by the edges test).
  const actors::Barrier* door = actors::heroControl().barriers[0][3];
  ASSERT_NE(door, nullptr);
  act([door] { door->routine(); });
  EXPECT_EQ(page(), kEdictText);
  EXPECT_EQ(word(kEdict), 1);
  EXPECT_EQ(playOn(), std::vector<std::string>{});
  EXPECT_STREQ(scene::sceneControl().names.sceneFile, "SZ16A.SZN");
  EXPECT_EQ(items(), (std::vector<int32_t>{1, kGold}));
  EXPECT_EQ(word(kPermission), 0);
}

TEST_F(OfficeTest, AnEdictCaughtByASaveIsCarriedOutAfterTheRestore) {
  setAreaWord(story::kSz27, kEdict, 1);
  enterScene(story::kSz27, 26, 1, true);
  EXPECT_EQ(playOn(), std::vector<std::string>{});
  EXPECT_STREQ(scene::sceneControl().names.sceneFile, "SZ16A.SZN");
}

TEST_F(OfficeTest, ANewVisitForgetsAnOldEdict) {
  setAreaWord(story::kSz27, kEdict, 1);
  enterScene(story::kSz27, 26, 0, true);
  EXPECT_EQ(word(kEdict), 0);
  ticks(20);
  EXPECT_EQ(scene::sceneControl().requestFlags[0], 0) << "nobody takes him away";
}

TEST_F(OfficeTest, RussianPagesFitTheBox) {
  scene::languageFlag() = 0;
  checkRows(story::kSz27, 26,
            {
                {kRoom, "say: Царская приказная изба. Здесь", "can't", "can't", "can't"},
                {kDesk, "say: Стол, заваленный свитками", "can't", "can't", "can't"},
                {kDoor, "say: Дверь в царскую палату.", "can't", "say: СТРАЖНИК: \"Без дозволения дьяка", "can't"},
                {kCarpet, "say: Заморский ковёр, до дыр", "can't", "can't", "can't"},
                {kClerk, "say: Дьяк скрипит гусиным пером", "say: ДЬЯК: \"Время - золото, молодец.", "can't",
                 "say: ДЬЯК: \"Вижу, достойной платы"},
                {kDeacon, "say: Дьякон, что привёл сюда Неда,", "say: ДЬЯКОН: \"Своё я сделал, сын мой.", "can't",
                 "say: ДЬЯКОН: \"Мне это не нужно.\""},
                {kGuard, "say: Стражник с бердышом", "threat", "threat", "say: СТРАЖНИК: \"Оставь себе!\""},
            });
  talk(kClerk);
  EXPECT_EQ(said(), "say: ДЬЯК: \"Время - золото!\"");
  giveItems({kGold});
  use(kGold, kClerk);
  EXPECT_EQ(said(), "say: ДЬЯК: \"Вот это дело! Золото");
  leave();
  enter();
  setAreaWord(story::kSz27, kPermission, 0);
  EXPECT_EQ(edges()[3], "stop: ДЬЯК: \"Так и запишем: ломился в царскую дверь - плетей ему!\"");
}

}  // namespace

// ---- The real program ------------------------------------------------------------

namespace {

constexpr const char* kOfficeStart = "--seed 5 --start-scene RES04.VOL/SZ27.SZN";

class OfficeReplay : public PalaceFixture {};

// A game saved before the clerk, after his first word, and restored after a
// second talk: the talk is remembered as saved, the clerk writes on, and the
// gold still buys the way.
TEST_F(OfficeReplay, AGameSavedBeforeTheClerkGoesOnAfterTheRestore) {
  testsupport::TempDir dir;
  Script s;
  s.add(5, "act talk 5").add(200, "state").add(201, "key Enter");
  testsupport::saveGame(s, 220, "clerk");     // saved at 240
  s.add(250, "word " + std::to_string(kArea)).add(250, "word 1000");
  testsupport::restoreGame(s, 300);
  s.add(330, "word " + std::to_string(kArea));
  for (int t = 330; t < 380; t += 2) s.add(t, "word 1000");
  s.add(400, "act talk 5").add(470, "state").add(471, "key Enter");
  const auto r = runReplay(dir, s.text(), kOfficeStart);
  ASSERT_EQ(r.exitCode, 0) << (r.lines.empty() ? "" : r.lines.back());
  const RunnerLines out(r.lines);
  EXPECT_EQ(textOf(stateAt(out, 200)), "CLERK: \"Time is gold, young man. Time is gold!\"");
  EXPECT_EQ(out.word(250, kArea).value_or(-1), 1);
  EXPECT_EQ(out.word(330, kArea).value_or(-1), 1) << "the talk remembered";
  const nlohmann::json& later = stateAt(out, 470);
  EXPECT_EQ(later.value("scene", ""), "SZ27.SZN");
  EXPECT_EQ(textOf(later), "CLERK: \"Time is gold!\"");
}

// The walkthrough's last step before the Tsar, from a game saved in the office with
// what the hero holds by then: a talk with the clerk, the pot of gold given, and
// on into the Tsar's hall.
TEST_F(OfficeReplay, TheClerksGoldLeadsIntoTheTsarsHall) {
  enterScene(story::kSz27, 26);
  giveItems({1, 19, 7, 18, 20, kGold, 23, 13, 21, 22});
  testsupport::TempDir dir;
  saveFor(dir, "office");
  Script s;
  testsupport::restoreGame(s, 5);
  s.add(30, "state");
  s.add(40, "act talk 5").add(220, "state").add(221, "key Enter");
  s.add(240, "give 4 5").add(340, "state").add(341, "key Enter");  // the panel takes some 60 ticks
  s.add(342, "word " + std::to_string(kArea + 4));
  s.add(440, "state");
  const auto r = runReplay(dir, s.text(), kOfficeStart);
  ASSERT_EQ(r.exitCode, 0) << (r.lines.empty() ? "" : r.lines.back());
  const RunnerLines out(r.lines);
  const nlohmann::json& office = stateAt(out, 30);
  EXPECT_EQ(office.value("scene", ""), "SZ27.SZN");
  EXPECT_EQ(inventoryOf(office), (std::vector<int>{1, 4, 7, 13, 18, 19, 20, 21, 22, 23}));
  EXPECT_EQ(textOf(stateAt(out, 220)), "CLERK: \"Time is gold, young man. Time is gold!\"");
  const nlohmann::json& paid = stateAt(out, 340);
  EXPECT_EQ(textOf(paid), kJustTheThing);
  EXPECT_EQ(inventoryOf(paid), (std::vector<int>{1, 7, 13, 18, 19, 20, 21, 22, 23}));
  EXPECT_EQ(out.word(342, kArea + 4).value_or(-1), 1);
  const nlohmann::json& hall = stateAt(out, 440);
  EXPECT_EQ(hall.value("scene", ""), "SZ29.SZN");
  EXPECT_EQ(inventoryOf(hall), (std::vector<int>{1, 7, 13, 18, 19, 20, 21, 22, 23}));
}

// The reviewed picture of the office: the clerk at his desk, the deacon, the guard
// at the Tsar's door, Ned come in from the suitors' hall.
TEST(OfficeLook, TheOfficeLooksAsReviewed) {
  testsupport::TempDir dir;
  const auto r = runReplay(dir, "1 key Esc\n40 key F3\n120 click 300 20\n300 shot sz27.tga\n", kOfficeStart);
  ASSERT_EQ(r.exitCode, 0);
  expectLooksAsReviewed(dir, "sz27.tga", __FILE__);
}

}  // namespace
