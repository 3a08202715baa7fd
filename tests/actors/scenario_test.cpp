// The hero walks to a click beyond the right edge of the scene: around the block
// in area 0, through the passage into area 1, and out through the exit.
#include "walk_scene.h"

namespace actors_test {
namespace {

class HeroScenario : public ActorWorld {
 protected:
  void SetUp() override {
    ActorWorld::SetUp();
    hero = heroActor();
    std::memset(hero->state, 0, kStateSlotBytes);
    for (int d = 0; d < 8; ++d) {
      hero->spriteSets[d] = sets[d];
      walk[d] = AnimationRecord{d, kWalkSteps, nullptr, nullptr, nullptr};
      hero->animations[d] = &walk[d];
    }
    heroControl().barriers = world.table;
    heroControl().walkGraph = &world.graph;
    WalkScene::walker = hero;
    WalkScene::exits = 0;
    const ActorStateView s = hero->view();
    s.setFlags(4 | kFlagStanding | kFlagPoseNormal | kFlagDepthSorted);
    s.setSpriteSet(4);
    s.setX(40);
    s.setY(120);
    s.setDefaultResult(2);
    DefineScrn(hero);
    layers({hero});
  }

  Actor* hero = nullptr;
  AnimationRecord walk[8];
  WalkScene world;
};

struct Point {
  int32_t x, y;
  bool operator==(const Point& o) const { return x == o.x && y == o.y; }
};
std::ostream& operator<<(std::ostream& os, const Point& p) { return os << "(" << p.x << ", " << p.y << ")"; }

TEST_F(HeroScenario, WalksAroundTheBlockThroughThePassageAndOutOfTheExit) {
  const int32_t click[] = {7, 0, 2, 420, 120};
  const CommandPair pair{CmdWalkTo, click};
  ASSERT_EQ(giveCommands(hero, 7, 1, &pair), 0);
  std::vector<Point> path{{40, 120}};
  std::vector<int32_t> areas{0};
  int ticks = 0;
  while (!scene.slots.empty() && ticks++ < 5000) {
    scene.tick();
    const Point p{hero->view().x(), hero->view().y()};
    if (!(p == path.back())) {
      path.push_back(p);
      areas.push_back(hero->view().area());
    }
  }
  const std::vector<Point> expected = {
      // Down and right to N0, below the block's left corner.
      {40, 120}, {44, 124}, {48, 128}, {52, 132}, {56, 136}, {56, 138}, {56, 140}, {56, 142}, {56, 144},
      {56, 146}, {56, 148}, {56, 150}, {56, 152}, {56, 154}, {56, 156}, {56, 158}, {56, 160}, {56, 162},
      {56, 164},
      // Along under the block to N1.
      {60, 164}, {64, 164}, {68, 164}, {72, 164}, {76, 164}, {80, 164}, {84, 164}, {88, 164}, {92, 164},
      {96, 164}, {100, 164}, {104, 164},
      // Up and right to the middle of G0; the last 2 pixels up are one vertical step.
      {108, 160}, {112, 156}, {116, 152}, {116, 150}, {120, 150}, {124, 150}, {128, 150}, {132, 150},
      {136, 150}, {140, 150}, {144, 150}, {148, 150}, {152, 150}, {156, 150},
      // Through the passage (the step onto the edge first switches the area) to G1.
      {160, 150}, {164, 150},
      // Up and right to the nearest point of the click, just inside the exit.
      {168, 146}, {172, 142}, {176, 138}, {180, 134}, {184, 130}, {188, 126}, {192, 122}, {192, 120},
      {196, 120}, {200, 120}, {204, 120}, {208, 120}, {212, 120}, {216, 120}, {220, 120}, {224, 120},
      {228, 120}, {232, 120}, {236, 120}, {240, 120}, {244, 120}, {248, 120}, {252, 120}, {256, 120},
      {260, 120}, {264, 120}, {268, 120}, {272, 120}, {276, 120}, {280, 120}, {284, 120}, {288, 120},
      {292, 120}, {296, 120},
  };
  ASSERT_EQ(path.size(), expected.size());
  for (size_t i = 0; i < path.size(); ++i) {
    EXPECT_EQ(path[i], expected[i]) << "step " << i;
    EXPECT_EQ(areas[i], path[i].x < 160 ? 0 : 1) << "step " << i << " at " << path[i];
  }
  // Then on toward the click: the step onto the exit edge calls its routine,
  // which takes over, and the walk ends there.
  EXPECT_EQ(WalkScene::exits, 1);
  EXPECT_EQ(hero->view().depth(), 0);
  EXPECT_FALSE(hero->view().has(kFlagRunning));
  EXPECT_LT(ticks, 5000);
  EXPECT_EQ(hero->rect->x, 296) << "the picture follows the position";
}

}  // namespace
}  // namespace actors_test
