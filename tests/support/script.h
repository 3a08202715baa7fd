// An input script for the headless runner, put together by tick: events of one
// tick keep the order they were added. The save menu's key sequences live here
// once, so that every replay saves and restores the way a player does.
#pragma once
#include <map>
#include <string>
#include <vector>

namespace testsupport {

struct Script {
  std::map<int, std::vector<std::string>> events;

  Script& add(int tick, const std::string& event) {
    events[tick].push_back(event);
    return *this;
  }
  // A state line at every tick of [first, last].
  Script& statesEveryTick(int first, int last) {
    for (int t = first; t <= last; ++t) add(t, "state");
    return *this;
  }
  // The script's text; with `before`, only the events of earlier ticks.
  std::string text(int before = 1 << 30) const {
    std::string s;
    for (const auto& [tick, list] : events)
      if (tick < before)
        for (const std::string& e : list) s += std::to_string(tick) + " " + e + "\n";
    return s;
  }
};

// Ticks a save or a restore takes from its first key to the scene going on again.
constexpr int kSaveTicks = 20;
constexpr int kRestoreTicks = 15;

// F4, the first free slot, a description, save: the game goes on at tick + kSaveTicks.
inline Script& saveGame(Script& s, int tick, const std::string& description = "x") {
  s.add(tick, "key F4");
  s.add(tick + 5, "key Enter");        // the highlighted slot
  s.add(tick + 10, "text " + description);
  s.add(tick + 15, "key Enter");       // the description is done
  s.add(tick + kSaveTicks, "key Enter");  // save
  return s;
}

// F5 and the first slot: the saved scene is entered again at tick + kRestoreTicks.
inline Script& restoreGame(Script& s, int tick) {
  s.add(tick, "key F5");
  s.add(tick + 5, "key Enter");
  s.add(tick + 10, "key Enter");
  s.add(tick + kRestoreTicks, "key Enter");
  return s;
}

}  // namespace testsupport
