// The hero's actor record and control belong to the engine and are shared by all
// scenes. The scenes fill in his sprite sets, animations, frame buffer, barrier
// table and walk graph; his state is bytes 0..999 of the story state, his tick
// routine runs his commands, and his meet routine answers 0, so a hero blocked by
// another actor ends his walk.
#pragma once
#include "actors/actor.h"

namespace actors {

// The hero's record. Each call points his state at the current story state (null
// while there is no screen stack).
Actor* heroActor();
// His control, for the scenes to fill in.
ActorControl& heroControl();

}  // namespace actors
