/*
 * Tests the story's default responses by having them speak into a Recorder scene pushed on a
 * ScreenStack, which records each requested sound, the first page of each text and each scheduled
 * routine with its delay. Before each pick the tests seed the shared random generator, so the page
 * a pool chooses is known in advance. The language flag is set to 1 (English pages) around every
 * test and flipped to 0 only to check the other page of the same pick. The last test runs
 * startOver and then fires its two scheduled routines by hand, one after the other.
 */
#include "story/defaults.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scene/control_panel.h"
#include "scene/inventory_window.h"
#include "scene/scene_switch.h"
#include "scene/script_model.h"
#include "screens/random.h"
#include "screens/screen_stack.h"
#include "story/kit/text_page.h"

namespace {

// A game scene that records what the defaults ask of it.
struct Recorder : screens::GameSceneBase {
  // Timers are only stored, never run; a test calls the routine itself to stand in for the tick
  // that would fire it.
  void schedule(common::Routine r, int32_t delay) override { timers.push_back({r, delay}); }
  void requestText(const char* sound, common::PageLines p1, common::PageLines, common::PageLines,
                   common::PageLines, common::PageLines) override {
    // A null sound is stored as an empty string, so the vector of std::string always holds one
    // entry per spoken page.
    sounds.push_back(sound ? sound : "");
    // Only the first page is kept; every assertion in this file reads lines of page one.
    pages.push_back(p1);
  }
  // Always answering false means the scene never reports text as showing, so the defaults are
  // never told that a page is still open.
  bool textRequested() const override { return false; }
  std::vector<std::pair<common::Routine, int32_t>> timers;
  std::vector<std::string> sounds;
  std::vector<common::PageLines> pages;
};

// Returns "<null>" instead of dereferencing a null page or line, so a missing entry fails an
// EXPECT_EQ comparison instead of crashing the test.
std::string line(common::PageLines page, int i) { return page && page[i] ? page[i] : "<null>"; }

class DefaultsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    stack_.push(&scene_);  // pushed objects stay current until the next tick
    scene::languageFlag() = 1;
  }
  // Resetting the flag here keeps a test that fails while the flag is 0 from leaving later tests
  // on the other language.
  void TearDown() override { scene::languageFlag() = 1; }
  screens::ScreenStack stack_;
  Recorder scene_;
};

}  // namespace

// The text splits on newlines into four lines, and a null entry at index 4 ends the table. The
// Cyrillic line is expected as single bytes of code page 866.
TEST(TextPage, ConvertsToCodePage866AndEndsTheTable) {
  KV_PAGE(page, " \nЁлка и ёж №1\nABC\n ");
  const common::PageLines lines = page;
  EXPECT_EQ(page.lineCount(), 4u);
  EXPECT_STREQ(lines[0], " ");
  EXPECT_STREQ(lines[1], "\xF0\xAB\xAA\xA0 \xA8 \xF1\xA6 \xFC\x31");
  EXPECT_STREQ(lines[2], "ABC");
  EXPECT_STREQ(lines[3], " ");
  EXPECT_EQ(lines[4], nullptr);
}

// A seed whose first random(n) is i.
uint32_t seedGiving(int32_t n, int32_t i) {
  // The search has no upper bound, so i must be a value that random(n) can return, or the loop
  // never ends.
  for (uint32_t s = 1;; ++s) {
    screens::seedRandom(s);
    if (screens::random(n) == i) return s;
  }
}

// A pool of n pages draws random(n - 1) and speaks page i for a draw of i. For cantDo, n = 4, so
// the draws 0 through 3 pick its four pages, which shows that random(k) returns values from 0 to k
// inclusive.
TEST_F(DefaultsTest, PoolsPickTheirPagesInOrderWithRandomOfCountMinusOne) {
  struct Pool {
    int32_t (*speak)();
    std::vector<const char*> firstLines;  // line 1 of each page, in pick order
  };
  const Pool pools[] = {
      {story::cantDo, {"You can't do it.", "Oh, no", "Not tray.", "What?"}},
      {story::okay, {"OK", "Yes.", "Good boy.", "Good.", "Super Ok."}},
      {story::threat,
       {"There are less painful", "Have duly made", "Are your sure you", "Is your life insured?",
        "If you want to get a", "Seeking for a trouble?  I", "I wouldn't like to be", "Want a good beating,",
        "Getting deal away with", "Better stop now. Or else", "Can't you see my sward?", "Freeze! Or you'll get",
        "Have you made up your will?", "Guess what'll happen next.", "Is your salary bug enough",
        "Are you deaf? Or know", "Now you'll get the first"}},
      {story::rebuff,
       {"Don't touch my pure virgin", "Better keep your hands", "Don't try to reach me with your hands!",
        "You're too fast!", "You're too fast!", "Hands off,", "OK, what's next?", "Well, dear comrade,",
        "Keep your hands off me,", "Oh, I'm going", "Another man tried once", "Oh, no. I see what you",
        "I'm sick and tired", "Take care. My Dad is", "You really what it?"}},
      {story::wrongKey,
       {"This key does not fit", "Better try another door.", "This door lock does", "Better try and find",
        "Alas! This key doesn't", "Do you open this door? Try", "You just well use", "Are you still day dreaming",
        "This key is good, but it", "You could open some other", "Well, can't make it?", "Yes, they could make a",
        "This is not the door to be", "It's only in oriental", "What else can be done, if",
        "I bet you won't do it", "No, it won't open... Perhaps", "To open THIS door with",
        "What's the problem? Can't"}},
  };
  for (const Pool& pool : pools) {
    const int32_t n = int32_t(pool.firstLines.size());
    for (int32_t i = 0; i < n; ++i) {
      screens::seedRandom(seedGiving(n - 1, i));
      scene_.pages.clear();
      pool.speak();
      ASSERT_EQ(scene_.pages.size(), 1u);
      EXPECT_EQ(line(scene_.pages[0], 0), " ");
      EXPECT_EQ(line(scene_.pages[0], 1), pool.firstLines[size_t(i)]) << "page " << i << " of " << n;
      // The Russian twin of the same page has a text, too.
      scene::languageFlag() = 0;
      screens::seedRandom(seedGiving(n - 1, i));
      pool.speak();
      // With the flag at 0, the same seed must pick the twin page: it is stored as pages[1] and
      // must be present and differ from the English line.
      EXPECT_NE(line(scene_.pages[1], 1), pool.firstLines[size_t(i)]);
      EXPECT_NE(line(scene_.pages[1], 1), "<null>");
      scene::languageFlag() = 1;
    }
  }
}

TEST_F(DefaultsTest, RefusalsAndAgreementsCarryTheirSounds) {
  // Seeding twice with the same value lets the test learn the draw first and then have cantDo make
  // the same draw. Its four pages go with the sounds no00.wav to no03.wav.
  screens::seedRandom(1);
  const int i = screens::random(3);
  screens::seedRandom(1);
  story::cantDo();
  ASSERT_EQ(scene_.sounds.size(), 1u);
  EXPECT_EQ(scene_.sounds[0], "no0" + std::to_string(i) + ".wav");
  const char* cantTexts[] = {"You can't do it.", "Oh, no", "Not tray.", "What?"};
  EXPECT_EQ(line(scene_.pages[0], 1), cantTexts[i]);

  screens::seedRandom(5);
  const int k = screens::random(4);
  screens::seedRandom(5);
  story::okay();
  EXPECT_EQ(scene_.sounds[1], "ok0" + std::to_string(k) + ".wav");
  const char* okTexts[] = {"OK", "Yes.", "Good boy.", "Good.", "Super Ok."};
  EXPECT_EQ(line(scene_.pages[1], 1), okTexts[k]);
}

TEST_F(DefaultsTest, LanguageFlagChoosesThePageWhenSpeaking) {
  story::heroDescription();
  EXPECT_EQ(line(scene_.pages.back(), 1), "This is Ned Crumbel, 21.");
  EXPECT_EQ(line(scene_.pages.back(), 4), "princess.");
  scene::languageFlag() = 0;
  story::heroDescription();
  EXPECT_EQ(line(scene_.pages.back(), 1), "\x9D\xE2\xAE \x8D\xA5\xA4 \x8A\xE0\xA0\xAC\xA1\xAB, 21 \xA3\xAE\xA4.");
  story::catRhyme();
  EXPECT_NE(line(scene_.pages.back(), 1), "I'm walking by myself");
  scene::languageFlag() = 1;
  story::catRhyme();
  EXPECT_EQ(line(scene_.pages.back(), 1), "I'm walking by myself");
}

TEST_F(DefaultsTest, CantAtPointRoundsTheClickDown) {
  // The point is rounded down to a multiple of 4, toward minus infinity: 203 becomes 200 and 121
  // becomes 120, while -3 becomes -4 and 7 becomes 4. Each call also speaks one page, which gives
  // the two pages counted below.
  story::cantDoAtPoint(203, 121, 5);
  EXPECT_EQ(story::lastRefusedPoint().x, 200);
  EXPECT_EQ(story::lastRefusedPoint().y, 120);
  story::cantDoAtPoint(-3, 7, 5);
  EXPECT_EQ(story::lastRefusedPoint().x, -4);
  EXPECT_EQ(story::lastRefusedPoint().y, 4);
  EXPECT_EQ(scene_.pages.size(), 2u);
}

TEST_F(DefaultsTest, StartOverTakesEveryItemKeepsTheHeroAndReturnsToTheMarket) {
  scene::ControlPanel panel;  // holds the quick item
  scene::InventoryWindow inventory;
  uint8_t* story = stack_.storyState();
  // Every byte is filled with a nonzero value from 1 to 250, so any byte that startOver clears
  // shows up as 0. Bytes 0 to 999 and 7000 to 7007 must survive, and the rest must be cleared.
  for (int i = 0; i < 8000; ++i) story[i] = uint8_t(1 + i % 250);
  scene::SaveRecord& record = scene::saveRecord();
  record.area[3] = 9;
  record.globalFlags[0] = 1;
  for (int32_t item : {24, 24, 5, 1, 9}) scene::giveItem(item);  // money held twice

  story::startOver();

  EXPECT_EQ(scene::hasItem(24), 0);
  EXPECT_EQ(scene::hasItem(5), 0);
  EXPECT_EQ(scene::hasItem(9), 0);
  // Items 2 and 3 were never given, so startOver hands out items 1 to 3 itself.
  for (int32_t item : {1, 2, 3}) EXPECT_EQ(scene::hasItem(item), 1) << item;
  EXPECT_EQ(record.area[3], 0);
  EXPECT_EQ(record.globalFlags[0], 0);
  EXPECT_EQ(story[999], uint8_t(1 + 999 % 250));  // the hero's state stays
  EXPECT_EQ(story[1000], 0);
  EXPECT_EQ(story[7000], uint8_t(1 + 7000 % 250));  // the list words of the scene on screen stay
  EXPECT_EQ(story[7007], uint8_t(1 + 7007 % 250));
  EXPECT_EQ(story[7008], 0);
  EXPECT_EQ(story[7999], 0);

  // The closing page comes one tick later, and the market place one tick after it.
  ASSERT_EQ(scene_.timers.size(), 1u);
  EXPECT_EQ(scene_.timers[0].second, 1);
  scene_.timers[0].first();
  EXPECT_EQ(line(scene_.pages.back(), 1), "Some time later the");
  ASSERT_EQ(scene_.timers.size(), 2u);
  // Setting other names first shows that the second routine really writes the market's volume and
  // scene file.
  scene::currentNames() = {"RES00.VOL", "SZ11.SZN"};
  scene_.timers[1].first();
  EXPECT_STREQ(scene::currentNames().volume, "BEGIN.VOL");
  EXPECT_STREQ(scene::currentNames().sceneFile, "SZ03.SZN");
}
