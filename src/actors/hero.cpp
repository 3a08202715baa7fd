/*
 * Holds the hero's record, rectangle and control in static storage; heroActor wires them together
 * on first use and rebinds his state on every call, so heroControl returns an already wired
 * control.
 */
#include "actors/hero.h"

#include "actors/commands.h"
#include "screens/screen_stack.h"

namespace actors {
namespace {

common::ScreenRect g_heroRect;
ActorControl g_heroControl;
Actor g_hero;

int32_t heroTick() {
  runCommands(heroActor());
  return 0;
}

// A hero blocked by another actor ends his walk.
int32_t heroMeet(Actor*) { return 0; }

}  // namespace

Actor* heroActor() {
  // A null rectangle pointer marks the record as not yet wired.
  if (!g_hero.rect) {
    g_hero.rect = &g_heroRect;
    g_hero.tick = heroTick;
    g_hero.control = &g_heroControl;
    g_heroControl.meet = heroMeet;
  }
  screens::ScreenStack* s = screens::stack();
  g_hero.state = s ? s->storyState() : nullptr;
  return &g_hero;
}

ActorControl& heroControl() {
  heroActor();
  return g_heroControl;
}

}  // namespace actors
