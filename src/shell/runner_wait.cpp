#include "shell/runner_wait.h"

#include <cctype>
#include <cstdio>
#include <string>

#include "actors/hero.h"
#include "common/le.h"
#include "platform/headless_platform.h"
#include "scene/game_scene.h"
#include "scene/scene_switch.h"
#include "scene/script_model.h"

namespace shell {
namespace {

using platform::WaitFor;

bool sameNameIgnoringCase(const char* a, const std::string& b) {
  size_t i = 0;
  for (; a[i] && i < b.size(); ++i)
    if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i]))) return false;
  return a[i] == '\0' && i == b.size();
}

const char* waitName(uint32_t what) {
  switch (WaitFor(what)) {
    case WaitFor::Still: return "still";
    case WaitFor::Page: return "page";
    case WaitFor::Scene: return "scene";
    case WaitFor::Word: return "word";
    case WaitFor::Choice: return "choice";
  }
  return "?";
}

}  // namespace

void RunnerWait::start(const platform::Message& m) {
  request_ = m;
  ticks_ = 0;
  stillFor_ = 0;
  active_ = true;
  if (WaitFor(m.wparam) != WaitFor::Still && met()) resume();
}

void RunnerWait::afterTick() {
  if (!active_) return;
  // Ned counts as still only after a few quiet ticks in a row: a click a verb
  // has just posted reaches the scene, and gives Ned his walk, a tick later.
  stillFor_ = still() ? stillFor_ + 1 : 0;
  if (WaitFor(request_.wparam) == WaitFor::Still ? stillFor_ >= kQuietTicks : met()) return resume();
  if (++ticks_ <= request_.lparam) return;
  active_ = false;
  std::fprintf(stderr, "kalivera: line %d: wait %s: not met within %d ticks\n", request_.line,
               waitName(request_.wparam), int(request_.lparam));
  platform_.postMessage(platform::Message{platform::kMsgQuit, 2, 0, {}, 0});
}

void RunnerWait::resume() {
  active_ = false;
  if (auto* headless = dynamic_cast<platform::HeadlessPlatform*>(&platform_)) headless->resumeScript();
}

// Ned in the scene with nothing going on: the scene on top with no page open and
// no other scene asked for, no runner verb at work, and Ned without a command.
bool RunnerWait::still() const {
  auto* scene = dynamic_cast<scene::GameScene*>(objects_.stack.top());
  if (!scene || scene->textRequested() || verbs_.running()) return false;
  if (scene::sceneControl().requestFlags[0]) return false;
  const actors::Actor* hero = actors::heroActor();
  return hero && hero->state && hero->view().depth() == 0;
}

bool RunnerWait::met() const {
  switch (WaitFor(request_.wparam)) {
    case WaitFor::Still:
      return still();
    case WaitFor::Page: {
      auto* scene = dynamic_cast<scene::GameScene*>(objects_.stack.top());
      return scene && scene->textRequested();
    }
    case WaitFor::Choice:
      return objects_.stack.top() == &objects_.choiceMenu;
    case WaitFor::Scene:
      return dynamic_cast<scene::GameScene*>(objects_.stack.top()) &&
             sameNameIgnoringCase(scene::currentNames().sceneFile, request_.text);
    case WaitFor::Word: {
      const uint32_t offset = uint32_t(request_.args[0]);
      if (offset + 4 > uint32_t(screens::kStoryStateSize)) return false;
      const int32_t v = common::readLe32s(objects_.stack.storyState() + offset);
      const int32_t want = request_.args[2];
      return request_.args[1] == '<' ? v < want : request_.args[1] == '>' ? v > want : v == want;
    }
  }
  return false;
}

}  // namespace shell
