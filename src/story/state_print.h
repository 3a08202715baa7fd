// The headless runner's state line: one line of JSON with what a replay test
// asserts on (scene, pointer, items, language, the hero, the shared flags).
#pragma once
#include <cstdint>
#include <cstdio>

namespace story {

void printState(std::FILE* out, int64_t tick);

}  // namespace story
