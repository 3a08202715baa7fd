// A replay of the story written step by step, as a player plays it: what to do,
// then what to wait for (a page, a scene, Ned standing still), instead of the
// ticks each walk and talk takes. The runner's `wait` holds the script until the
// game is there, so every event is written two ticks after the one before; a
// step that never comes stops the run with the line's number.
//
// Every `state` and `word` line the script asks for is marked with the step and
// what it shows, and the run's output is read back in the same order.
#pragma once
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>
#include <vector>

#include "support/replay.h"
#include "support/runner_lines.h"
#include "support/script.h"

namespace walkthrough {

// How long a wait may take before the replay is given up, in ticks.
constexpr int kPageLimit = 900;     // a walk-up and a talk
constexpr int kSceneLimit = 1500;   // a walk off the screen
constexpr int kStillLimit = 1500;

// One line the runner printed, with what the script asked it for.
struct Mark {
  int step = 0;
  std::string what;  // "page", "end of step", "word 7040", ...
};

class Walk {
 public:
  // The next event, `gap` ticks after this one.
  Walk& in(const std::string& event, int gap = 2) {
    script_.add(tick_, event);
    tick_ += gap;
    return *this;
  }
  // Lets `ticks` pass (a character walking off, out of Ned's way).
  Walk& pause(int ticks) {
    tick_ += ticks;
    return *this;
  }
  Walk& step(int number) {
    step_ = number;
    return *this;
  }
  // Verbs and items on hotspot rows, as the runner's act and give play them.
  Walk& act(const std::string& verb, int row) { return in("act " + verb + " " + std::to_string(row)); }
  Walk& give(int item, int row) { return in("give " + std::to_string(item) + " " + std::to_string(row)); }
  Walk& key(const std::string& name) { return in("key " + name); }
  // The walk pointer from the control panel, then a click where Ned should go.
  Walk& walkTo(int x, int y) {
    in("key Esc", 40).in("key F7", 40);
    return in("click " + std::to_string(x) + " " + std::to_string(y));
  }
  // The walk pointer alone (for arrow keys and clicks after it).
  Walk& walkPointer() { return in("key Esc", 40).in("key F7", 40); }
  Walk& click(int x, int y) { return in("click " + std::to_string(x) + " " + std::to_string(y)); }

  // Waits for the next page, prints it, turns it.
  Walk& page() {
    in("wait page " + std::to_string(kPageLimit));
    print("state", "page");
    return in("key Enter", 6);
  }
  Walk& pages(int count) {
    for (int i = 0; i < count; ++i) page();
    return *this;
  }
  Walk& scene(const std::string& sceneFile, int limit = kSceneLimit) {
    return in("wait scene " + sceneFile + " " + std::to_string(limit));
  }
  // Waits for the choice menu, prints what it offers, picks `answer` by its text.
  Walk& choose(const std::string& answer) {
    in("wait choice " + std::to_string(kPageLimit));
    print("state", "choice");
    return in("choose " + answer);
  }
  // The state as it is now, without waiting for Ned (a scene without him).
  Walk& look(const std::string& what) {
    print("state", what);
    return *this;
  }
  Walk& still() { return in("wait still " + std::to_string(kStillLimit)); }
  Walk& waitWord(int offset, char comparison, int value, int limit) {
    return in("wait word " + std::to_string(offset) + " " + comparison + " " + std::to_string(value) + " " +
              std::to_string(limit));
  }
  // The state once Ned stands still, and the story-state words named.
  Walk& end(const std::vector<int>& words = {}) {
    still();
    print("state", "end");
    for (int offset : words) print("word " + std::to_string(offset), "word " + std::to_string(offset));
    return *this;
  }

  // Saves into the slot `right` places right of the one the save menu highlights
  // (the menu keeps its highlight from one opening to the next; slot 13 at first).
  Walk& save(const std::string& description, int right = 0) {
    still();
    in("key F4", 5);
    for (int i = 0; i < right; ++i) in("key Right", 2);
    in("key Enter", 5).in("text " + description, 5).in("key Enter", 5).in("key Enter", 10);
    return still();
  }
  // Restores the slot `left` places left of the one the restore menu highlights.
  Walk& restore(int left = 0) {
    still();
    in("key F5", 5);
    for (int i = 0; i < left; ++i) in("key Left", 2);
    in("key Enter", 5).in("key Enter", 5).in("key Enter", testsupport::kRestoreTicks);
    return still();
  }

  const testsupport::Script& script() const { return script_; }
  const std::vector<Mark>& marks() const { return marks_; }
  int tick() const { return tick_; }

 private:
  void print(const std::string& event, const std::string& what) {
    in(event);
    marks_.push_back({step_, what});
  }

  testsupport::Script script_;
  std::vector<Mark> marks_;
  int tick_ = 1;
  int step_ = 0;
};

// What one printed line said, with its mark.
struct Seen {
  Mark mark;
  nlohmann::json line;
};

// The run's JSON lines paired with the marks, in order; lines that are not JSON
// (error messages) go to `errors`.
inline std::vector<Seen> readBack(const Walk& walk, const std::vector<std::string>& lines,
                                  std::vector<std::string>& errors) {
  std::vector<Seen> seen;
  size_t next = 0;
  for (const std::string& line : lines) {
    nlohmann::json j = nlohmann::json::parse(line, nullptr, /*allow_exceptions=*/false);
    if (!j.is_object() || !j.contains("tick")) {
      errors.push_back(line);
      continue;
    }
    if (next < walk.marks().size()) seen.push_back({walk.marks()[next++], std::move(j)});
  }
  return seen;
}

}  // namespace walkthrough
