/*
 * Tests the scripted headless platform: parseInputScript turns lines of "tick verb arguments" into
 * ScriptEvents, and HeadlessPlatform hands them out through getMessage as window messages. Each
 * tick's events come ahead of that tick's timer message, and the run ends with kMsgClose once the
 * script or tickLimit is used up. startTimer is called before messages are drained, and
 * ticksDelivered counts the timer messages handed out so far. A scripted wait pauses the rest of
 * the script until resumeScript, and the same class also reports window creation messages and
 * hands out a desktop surface that can be locked only once at a time.
 */
#include "platform/headless_platform.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {
// Collects messages up to and including the first kMsgClose. max stops the loop if close never
// comes.
std::vector<Message> drain(HeadlessPlatform& p, size_t max = 100) {
  std::vector<Message> out;
  while (out.size() < max) {
    Message m = p.getMessage();
    out.push_back(m);
    if (m.msg == kMsgClose) break;
  }
  return out;
}
}  // namespace

TEST(HeadlessPlatform, DeliversEachTicksEventsBeforeItsTimerAndClosesAtTheEnd) {
  std::vector<ScriptEvent> script;
  std::string error;
  ASSERT_TRUE(parseInputScript("1 click 3 4\n2 key a\n", script, error));
  HeadlessPlatform p(HeadlessPlatform::Options{}, script);
  p.startTimer(20);
  std::vector<Message> m = drain(p);
  // A click expands to a move, a button down and a button up at the same point, and a key expands
  // to key down, char and key up. The three timer messages here match ticksDelivered() == 3.
  const std::vector<uint32_t> expected = {kMsgTimer,       kMsgMouseMove, kMsgLButtonDown, kMsgLButtonUp,
                                          kMsgTimer,       kMsgKeyDown,   kMsgChar,        kMsgKeyUp,
                                          kMsgTimer,       kMsgClose};
  ASSERT_EQ(m.size(), expected.size());
  for (size_t i = 0; i < m.size(); ++i) EXPECT_EQ(m[i].msg, expected[i]) << i;
  // m[2] is the button-down message, whose lparam packs the click's x and y.
  EXPECT_EQ(pointX(m[2].lparam), 3);
  EXPECT_EQ(pointY(m[2].lparam), 4);
  EXPECT_EQ(m[5].wparam, kVkA);
  EXPECT_EQ(m[6].wparam, uint32_t('a'));
  EXPECT_EQ(p.ticksDelivered(), 3);
}

// A wait stops the script's clock: the events after it (of its own tick too) come
// on the tick after the runner resumes the script, as many ticks late as it waited;
// the run does not end while the script waits.
TEST(HeadlessPlatform, AWaitHoldsTheRestOfTheScriptUntilResumed) {
  std::vector<ScriptEvent> script;
  std::string error;
  // The wait and the key are both on tick 1, and the state line is on tick 3.
  ASSERT_TRUE(parseInputScript("1 wait still 50\n1 key a\n3 state\n", script, error));
  HeadlessPlatform p(HeadlessPlatform::Options{}, script);
  p.startTimer(20);
  std::vector<std::pair<uint32_t, int64_t>> got;  // message, ticks delivered when it came
  for (int i = 0; i < 40 && got.size() < 40; ++i) {
    const Message m = p.getMessage();
    got.emplace_back(m.msg, p.ticksDelivered());
    if (m.msg == kMsgRunnerWait) {
      EXPECT_EQ(m.wparam, uint32_t(WaitFor::Still));
      EXPECT_EQ(m.lparam, 50);
    }
    // The script is resumed only once, on the sixth timer.
    if (m.msg == kMsgTimer && p.ticksDelivered() == 6) p.resumeScript();  // met on the sixth tick
    if (m.msg == kMsgClose) break;
  }
  auto firstTick = [&](uint32_t msg) {
    for (const auto& [m, t] : got)
      if (m == msg) return t;
    return int64_t(-1);
  };
  EXPECT_EQ(firstTick(kMsgRunnerWait), 2);  // delivered before the timer of tick 1
  // The key was due on tick 1 but is held until after the resume on the sixth tick, so it comes at
  // 7. The state line was due two ticks after the key (tick 3 minus tick 1), so it comes at 7 + 2
  // = 9.
  EXPECT_EQ(firstTick(kMsgKeyDown), 7) << "the key of tick 1 comes after the wait";
  EXPECT_EQ(firstTick(kMsgRunnerState), 9) << "and the state two ticks after the key";
  EXPECT_EQ(got.back().first, kMsgClose);
}

TEST(HeadlessPlatform, TickLimitRunsPastTheScript) {
  HeadlessPlatform::Options o;
  o.tickLimit = 5;
  // With an empty script and a limit of 5, the run gives five timer messages and then close, six
  // messages in all.
  HeadlessPlatform p(o, {});
  p.startTimer(20);
  std::vector<Message> m = drain(p);
  ASSERT_EQ(m.size(), 6u);
  EXPECT_EQ(m.back().msg, kMsgClose);
  EXPECT_EQ(p.ticksDelivered(), 5);
}

TEST(HeadlessPlatform, WindowCreationReportsTheClientOriginAndFocus) {
  HeadlessPlatform::Options o;
  o.windowX = 100;
  o.windowY = 50;
  HeadlessPlatform p(o, {});
  // Creating the window queues a move message and then a focus message. The move carries the
  // client origin: the window position plus the frame width and the caption height.
  ASSERT_TRUE(p.createWindow("t", 320, 240));
  Message a = p.getMessage(), b = p.getMessage();
  EXPECT_EQ(a.msg, kMsgMove);
  EXPECT_EQ(pointX(a.lparam), 100 + HeadlessPlatform::kMetrics.frameWidth);
  EXPECT_EQ(pointY(a.lparam), 50 + HeadlessPlatform::kMetrics.captionHeight);
  EXPECT_EQ(b.msg, kMsgSetFocus);
}

TEST(HeadlessPlatform, SurfaceIsDesktopSizedWithAWiderPitchAndLocksOnce) {
  HeadlessPlatform::Options o;
  // The desktop is 100 by 20 pixels at 24 bits. A row's pixels take 100 × 3 = 300 bytes, so a
  // pitch above 300 means rows are padded, and the buffer is pitch × 20 bytes.
  o.desktop = {100, 20, {24, 0xFF0000, 0xFF00, 0xFF}};
  HeadlessPlatform p(o, {});
  LockedSurface s, t;
  ASSERT_TRUE(p.lockSurface(s));
  EXPECT_GT(s.pitch, 300);
  // A second lock fails while the surface is held, and succeeds again after unlockSurface.
  EXPECT_FALSE(p.lockSurface(t));  // already locked
  p.unlockSurface(0, 19);
  EXPECT_TRUE(p.lockSurface(t));
  EXPECT_EQ(p.desktopPixels().size(), size_t(s.pitch) * 20);
}
