#include "screens/screen_stack.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "screens/entry_points.h"
#include "screens/random.h"

using namespace screens;

namespace {

std::vector<std::string> g_log;

// A screen object that logs what the stack calls, and can push or pop from inside.
class Probe : public ScreenObject {
 public:
  explicit Probe(std::string name, int32_t type = kTypePlain) : name_(std::move(name)), type_(type) {}
  int32_t typeId() override { return type_; }
  int32_t onPush() override {
    g_log.push_back(name_ + ".onPush current=" + currentName());
    return 1;
  }
  int32_t onChildPopped() override {
    g_log.push_back(name_ + ".onChildPopped");
    return 1;
  }
  void update() override {
    g_log.push_back(name_ + ".update current=" + currentName());
    if (onUpdate) onUpdate();
  }
  void draw() override { g_log.push_back(name_ + ".draw"); }
  void handleMessage(uint32_t msg, uint32_t, int32_t) override {
    g_log.push_back(name_ + ".message " + std::to_string(msg) + " current=" + currentName());
    if (onMessage) onMessage();
  }
  int32_t stateSize() override { return 3; }
  void saveState(uint8_t* b) override { b[0] = uint8_t(name_[0]); }
  static std::string currentName() {
    ScreenObject* c = stack()->currentScene();
    auto* p = dynamic_cast<Probe*>(c);
    return p ? p->name_ : (c ? "?" : "none");
  }
  std::function<void()> onUpdate, onMessage;

 private:
  std::string name_;
  int32_t type_;
};

// A game scene that records the requests the stack forwards to it.
class FakeScene : public GameSceneBase {
 public:
  void schedule(common::Routine r, int32_t delay) override { scheduled.push_back({r, delay}); }
  void requestText(const char* sound, common::PageLines p1, common::PageLines, common::PageLines,
                   common::PageLines, common::PageLines) override {
    if (requested) return;
    requested = true;
    lastSound = sound;
    lastPage = p1;
  }
  bool textRequested() const override { return requested; }
  void handleMessage(uint32_t, uint32_t, int32_t) override {
    if (onMessage) onMessage();
  }
  std::vector<std::pair<common::Routine, int32_t>> scheduled;
  bool requested = false;
  std::string lastSound;
  common::PageLines lastPage = nullptr;
  std::function<void()> onMessage;
};

int32_t routineA() { return 0; }

class ScreenStackTest : public ::testing::Test {
 protected:
  void SetUp() override { g_log.clear(); }
  ScreenStack stack_;
};

}  // namespace

TEST_F(ScreenStackTest, PushCallsOnPushAsCurrentAndIgnoresAnEleventh) {
  std::vector<std::unique_ptr<Probe>> p;
  for (int i = 0; i < 11; ++i) p.push_back(std::make_unique<Probe>("p" + std::to_string(i)));
  for (auto& x : p) stack_.push(x.get());
  EXPECT_EQ(stack_.count(), 10);
  EXPECT_EQ(g_log.size(), 10u);  // the eleventh's onPush is not called
  EXPECT_EQ(g_log[0], "p0.onPush current=p0");
  EXPECT_EQ(stack_.top(), p[9].get());
}

TEST_F(ScreenStackTest, PopTellsTheOwnerNotThePoppedObject) {
  Probe owner("owner"), child("child");
  stack_.push(&owner);
  stack_.push(&child, &owner);
  g_log.clear();
  stack_.pop();
  EXPECT_EQ(g_log, std::vector<std::string>{"owner.onChildPopped"});
  stack_.pop();
  stack_.pop();  // empty: nothing happens
  EXPECT_EQ(stack_.count(), 0);
}

TEST_F(ScreenStackTest, TickUpdatesTopThenDrawsBottomUp) {
  Probe a("a"), b("b");
  stack_.push(&a);
  stack_.push(&b);
  g_log.clear();
  stack_.tick();
  EXPECT_EQ(g_log, (std::vector<std::string>{"b.update current=b", "a.draw", "b.draw"}));
  EXPECT_EQ(stack_.currentScene(), nullptr);
}

TEST_F(ScreenStackTest, TickStopsWhenTheUpdateChangesTheCount) {
  Probe a("a"), b("b");
  stack_.push(&a);
  stack_.push(&b);
  b.onUpdate = [&] { stack_.pop(); };
  g_log.clear();
  stack_.tick();
  EXPECT_EQ(g_log, std::vector<std::string>{"b.update current=b"});  // nothing drawn this tick
  g_log.clear();
  stack_.tick();
  EXPECT_EQ(g_log, (std::vector<std::string>{"a.update current=a", "a.draw"}));
}

TEST_F(ScreenStackTest, RouteMakesAGameSceneCurrentOnlyWhileItHandles) {
  Probe scene("scene", kTypeGameScene), panel("panel", kTypePanel);
  stack_.push(&scene);
  g_log.clear();
  stack_.route(0x100, 27, 0);
  EXPECT_EQ(g_log.back(), "scene.message 256 current=scene");
  EXPECT_EQ(stack_.currentScene(), nullptr);

  // Esc pushes the panel: current stays as the push left it (the panel), so a
  // script speaking in the same moment is silenced.
  scene.onMessage = [&] { stack_.push(&panel); };
  stack_.route(0x100, 27, 0);
  EXPECT_EQ(stack_.currentScene(), &panel);

  // A plain object on top is not made current.
  g_log.clear();
  stack_.route(0x201, 0, 0);
  EXPECT_EQ(g_log.back(), "panel.message 513 current=panel");
}

TEST_F(ScreenStackTest, FirstSceneOperationsReachTheLowestGameScene) {
  Probe panel("panel", kTypePanel), low("low", kTypeGameScene), high("high", kTypeGameScene);
  EXPECT_EQ(stack_.firstSceneStateSize(), 0);
  stack_.push(&panel);
  stack_.push(&low);
  stack_.push(&high);
  EXPECT_EQ(stack_.firstSceneStateSize(), 3);
  uint8_t buf[3] = {};
  stack_.firstSceneSaveState(buf);
  EXPECT_EQ(buf[0], 'l');
}

TEST_F(ScreenStackTest, ScriptRequestsReachOnlyTheCurrentGameScene) {
  FakeScene scene;
  Probe panel("panel", kTypePanel);
  static const char* const page[] = {"hi", nullptr};

  schedule(routineA, 5);  // nothing on the stack: dropped
  stack_.push(&scene);    // pushed: current until the next tick or message
  schedule(routineA, 5);
  ShowText("snd.wav", page);
  ASSERT_EQ(scene.scheduled.size(), 1u);
  EXPECT_EQ(scene.scheduled[0].second, 5);
  EXPECT_EQ(scene.lastSound, "snd.wav");
  EXPECT_EQ(scene.lastPage, page);

  stack_.tick();  // current is cleared after the tick
  schedule(routineA, 1);
  EXPECT_EQ(scene.scheduled.size(), 1u);

  stack_.push(&panel);
  schedule(routineA, 1);  // the panel is current: dropped
  EXPECT_EQ(scene.scheduled.size(), 1u);
}

TEST_F(ScreenStackTest, ShowErrorBuildsTheFourLinePageOnlyForAnAcceptedRequest) {
  FakeScene scene;
  stack_.push(&scene);
  showError(" output_sprite 1 ");
  ASSERT_TRUE(scene.requested);
  EXPECT_STREQ(scene.lastPage[0], "ERROR");
  EXPECT_STREQ(scene.lastPage[1], "-----");
  EXPECT_STREQ(scene.lastPage[2], " output_sprite 1 ");
  EXPECT_STREQ(scene.lastPage[3], "-----");
  EXPECT_EQ(scene.lastPage[4], nullptr);
  showError("second");  // the first request wins, and its text stays intact
  EXPECT_STREQ(scene.lastPage[2], " output_sprite 1 ");
}

TEST(Random, FollowsTheLinearCongruentialGenerator) {
  // state = state * 214013 + 2531011; r = bits 16..30.
  seedRandom(1);
  // First raw values for seed 1: 41, 18467, 6334, 26500.
  EXPECT_EQ(random(32766), 41 / (32767 / 32767));
  EXPECT_EQ(random(1), 18467 / (32767 / 2));
  EXPECT_EQ(random(9), 6334 / (32767 / 10));
  EXPECT_EQ(random(0), 0);
}

TEST(Random, StaysWithinZeroToN) {
  seedRandom(12345);
  bool seen[2] = {false, false};
  for (int i = 0; i < 2000; ++i) {
    EXPECT_EQ(random(0), 0);
    int32_t r = random(1);
    ASSERT_TRUE(r == 0 || r == 1);
    seen[r] = true;
    int32_t h = random(100);
    ASSERT_GE(h, 0);
    ASSERT_LE(h, 100);
  }
  EXPECT_TRUE(seen[0] && seen[1]);
  EXPECT_EQ(random(-5), 0);            // out-of-range n is clamped, never a zero divisor
  EXPECT_LE(random(100000), 32766);
}

TEST_F(ScreenStackTest, AFaultAfterAMenuClosedIsShownInTheSceneBelow) {
  FakeScene scene;
  Probe panel("panel", kTypePanel);
  stack_.push(&scene);
  stack_.push(&panel);
  stack_.tick();  // nothing is current now
  showError("dropped");
  EXPECT_FALSE(scene.requested);
  showErrorInFirstScene("not create save file");
  ASSERT_TRUE(scene.requested);
  EXPECT_STREQ(scene.lastPage[2], "not create save file");
}

// A report of several lines (a message and the file it concerns) keeps its lines,
// and a line too long for the screen goes on in the next one.
TEST_F(ScreenStackTest, AnErrorOfSeveralLinesIsCutToTheScreensWidth) {
  FakeScene scene;
  stack_.push(&scene);
  const std::string path = "/home/a-player-with-a-long-name/.local/share/kalivera/save7";
  showError(("not create save file\n" + path).c_str());
  ASSERT_TRUE(scene.requested);
  const std::vector<std::string> expected = {"ERROR", "-----", "not create save file", path.substr(0, 36),
                                             path.substr(36), "-----"};
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_STREQ(scene.lastPage[i], expected[i].c_str()) << i;
  EXPECT_EQ(scene.lastPage[expected.size()], nullptr);
}
