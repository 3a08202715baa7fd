// What the headless runner printed, read as JSON: its `state` lines by tick and
// its `word` lines by tick and offset. Lines that are not JSON (messages on the
// error stream, which the replays read with standard output) are kept aside.
#pragma once
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

class RunnerLines {
 public:
  explicit RunnerLines(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
      nlohmann::json j = nlohmann::json::parse(line, nullptr, /*allow_exceptions=*/false);
      if (!j.is_object() || !j.contains("tick")) {
        other_.push_back(line);
        continue;
      }
      const int tick = j["tick"].get<int>();
      if (j.contains("offset")) words_[{tick, j["offset"].get<int>()}] = j["value"].get<int>();
      else states_.emplace_back(tick, std::move(j));
    }
  }

  // The state lines in the order printed.
  const std::vector<std::pair<int, nlohmann::json>>& states() const { return states_; }
  // The state printed at `tick`, or null.
  const nlohmann::json* state(int tick) const {
    for (const auto& [t, j] : states_)
      if (t == tick) return &j;
    return nullptr;
  }
  const nlohmann::json& last() const {
    static const nlohmann::json none;
    return states_.empty() ? none : states_.back().second;
  }
  // The story-state word printed at `tick` for `offset`.
  std::optional<int> word(int tick, int offset) const {
    const auto it = words_.find({tick, offset});
    return it == words_.end() ? std::nullopt : std::optional<int>(it->second);
  }
  // Every word line: (tick, offset) -> value.
  const std::map<std::pair<int, int>, int>& words() const { return words_; }
  // The first tick whose state passes the test, or -1.
  int firstTick(const std::function<bool(const nlohmann::json&)>& test) const {
    for (const auto& [t, j] : states_)
      if (test(j)) return t;
    return -1;
  }
  // The first tick the game shows the scene file, or -1.
  int firstTickIn(const std::string& sceneFile) const {
    return firstTick([&](const nlohmann::json& s) { return s.value("scene", "") == sceneFile; });
  }
  // Lines that were not JSON (error messages).
  const std::vector<std::string>& other() const { return other_; }

 private:
  std::vector<std::pair<int, nlohmann::json>> states_;
  std::map<std::pair<int, int>, int> words_;
  std::vector<std::string> other_;
};

// Every item the hero holds by a state line: the inventory's cells, the panel's
// quick item and the item on the pointer, sorted, each once.
inline std::vector<int32_t> heldBy(const nlohmann::json& state) {
  std::vector<int32_t> items;
  for (const auto& v : state["inventory"])
    if (v.get<int>() != 0) items.push_back(v.get<int>());
  if (state["quickItem"].get<int>() != 0) items.push_back(state["quickItem"].get<int>());
  if (state["itemFlag"].get<int>() == 1) items.push_back(state["pointerMode"].get<int>() + 1);
  std::sort(items.begin(), items.end());
  items.erase(std::unique(items.begin(), items.end()), items.end());
  return items;
}

// The page on screen in a state line as one string, its lines joined by blanks
// ("" when none).
inline std::string pageOf(const nlohmann::json& state) {
  std::string page;
  if (!state["text"].is_array()) return page;
  for (const auto& line : state["text"]) page += line.get<std::string>() + " ";
  return page;
}

}  // namespace testsupport
