// Drawing order: the depth sort of moving characters and placement behind layers.
#include "actor_fixture.h"

namespace actors_test {
namespace {

class LayerListTest : public ActorWorld {
 protected:
  void SetUp() override {
    ActorWorld::SetUp();
    for (int i = 0; i < 3; ++i) {
      layerActors[i].rect = &layerRects[i];
      layerRects[i] = common::ScreenRect{0, 0, 320, 240};
    }
    setUpCharacter(a, 1, 40, 100);
    setUpCharacter(b, 2, 80, 100);
    setUpCharacter(c, 3, 120, 100);
    setUpCharacter(d, 4, 160, 100);
  }
  // Puts the foot line of a character at `foot` (its rectangle is 32 high).
  static void foot(Character& ch, int foot) { ch.rect.y = int16_t(foot - kFrameH + 1); }

  std::vector<const Actor*> order() {
    std::vector<const Actor*> out;
    for (int i = 0; i < layerList().count(); ++i) out.push_back(layerList().entries[i]);
    return out;
  }

  common::ScreenRect layerRects[3];
  Actor layerActors[3];
  Character a, b, c, d;
};

TEST_F(LayerListTest, DepthSortStepSwapsWithTheFirstNeighbourOutOfOrder) {
  layers({&layerActors[0], &a.actor, &b.actor, &c.actor, &layerActors[1], &d.actor});
  foot(a, 150);
  foot(b, 120);
  foot(c, 130);
  foot(d, 100);
  EXPECT_EQ(depthSortStep(&a.actor), 1);
  EXPECT_EQ(order(), (std::vector<const Actor*>{&layerActors[0], &b.actor, &a.actor, &c.actor, &layerActors[1],
                                                &d.actor}));
  // The second call carries a past c, since 150 is also below c's 130, leaving a at index 3 just
  // before layerActors[1].
  EXPECT_EQ(depthSortStep(&a.actor), 1);
  EXPECT_EQ(order()[3], &a.actor);
  EXPECT_EQ(depthSortStep(&a.actor), 0) << "the layer ends the band: d is never compared";
}

TEST_F(LayerListTest, DepthSortLeavesEqualFootLinesAndUnsortedEntriesAlone) {
  layers({&a.actor, &b.actor, &c.actor});
  foot(a, 120);
  foot(b, 120);
  foot(c, 150);
  EXPECT_EQ(depthSortStep(&b.actor), 0) << "equal foot lines never swap";
  foot(a, 160);
  a.state().clearFlag(kFlagDepthSorted);
  // a, at 160, now sits before b in the list but lower on screen, yet without kFlagDepthSorted the
  // swap does not happen.
  EXPECT_EQ(depthSortStep(&b.actor), 0) << "a takes no part without the flag";
  foot(b, 170);
  // b at 170 passes c at 150, so the neighbour after it is used and b ends last.
  EXPECT_EQ(depthSortStep(&b.actor), 1);
  EXPECT_EQ(order(), (std::vector<const Actor*>{&a.actor, &c.actor, &b.actor}));
}

TEST_F(LayerListTest, DepthSortNeedsAControlAndAPlaceInTheList) {
  layers({&a.actor, &b.actor});
  foot(a, 200);
  a.actor.control = nullptr;
  // Each call returns 0 and leaves the list alone: a has no control, c was never put in the list,
  // and the third actor is null.
  EXPECT_EQ(depthSortStep(&a.actor), 0);
  EXPECT_EQ(depthSortStep(&c.actor), 0);
  EXPECT_EQ(depthSortStep(nullptr), 0);
}

// heroIndexWord follows the hero through swaps, whether the hero is the actor being sorted or the
// neighbour it passes, and it is also stored little-endian in the story state at kHeroIndexOffset.
TEST_F(LayerListTest, DepthSortKeepsTheHeroIndex) {
  SceneHooks hooks;
  hooks.hero = &b.actor;
  setSceneHooks(hooks);
  layers({&a.actor, &b.actor, &c.actor});
  layerList().heroIndexWord.set(1);
  foot(a, 150);
  foot(b, 120);
  // a (150) moves after b (120), so the hero b goes from index 1 to 0.
  EXPECT_EQ(depthSortStep(&a.actor), 1);
  EXPECT_EQ(layerList().heroIndexWord.get(), 0) << "the hero was the other entry";
  EXPECT_EQ(depthSortStep(&b.actor), 0);
  foot(b, 190);
  // With its foot at 190, b passes a and then, on the next call, c, so the hero index goes from 0
  // to 1 and then to 2.
  EXPECT_EQ(depthSortStep(&b.actor), 1);
  EXPECT_EQ(layerList().heroIndexWord.get(), 1) << "the hero was the mover";
  EXPECT_EQ(depthSortStep(&b.actor), 1);
  EXPECT_EQ(layerList().heroIndexWord.get(), 2);
  EXPECT_EQ(common::readLe32(stack.storyState() + kHeroIndexOffset), 2u);
}

TEST_F(LayerListTest, PlacementCountsLayerActorsFromTheBack) {
  struct Case {
    int32_t k;
    int index;
  } cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {7, 3}};
  for (const Case& k : cases) {
    layers({&layerActors[0], &layerActors[1], &layerActors[2]});
    EXPECT_EQ(placeInLayerList(&a.actor, k.k), 0);
    ASSERT_EQ(layerList().count(), 4);
    EXPECT_EQ(layerList().indexOf(&a.actor), k.index) << "k = " << k.k;
  }
}

TEST_F(LayerListTest, PlacementRemovesEveryEarlierOccurrence) {
  // a appears three times; placing it with k 1 removes every copy and inserts it once, after
  // layerActors[0].
  layers({&a.actor, &layerActors[0], &a.actor, &layerActors[1], &a.actor});
  EXPECT_EQ(placeInLayerList(&a.actor, 1), 0);
  EXPECT_EQ(order(), (std::vector<const Actor*>{&layerActors[0], &a.actor, &layerActors[1]}));
}

TEST_F(LayerListTest, PlacementIntoAFullListLeavesTheActorOut) {
  LayerList& list = layerList();
  for (int i = 0; i < kMaxLayers; ++i) list.entries[i] = &layerActors[i % 3];
  list.setCount(kMaxLayers);
  // A full list makes placement return 4 without inserting a or changing the count.
  EXPECT_EQ(placeInLayerList(&a.actor, 4), 4);
  EXPECT_EQ(list.indexOf(&a.actor), -1);
  EXPECT_EQ(list.count(), kMaxLayers);
}

TEST_F(LayerListTest, PlacementSortsADepthSortedCharacterIntoItsBand) {
  foot(b, 110);
  foot(c, 140);
  foot(a, 125);
  layers({&layerActors[0], &b.actor, &c.actor, &layerActors[1]});
  // k 1 puts a after layerActors[0]; because a has kFlagDepthSorted, it is then sorted by foot
  // line between b (110) and c (140).
  EXPECT_EQ(placeInLayerList(&a.actor, 1), 0);
  EXPECT_EQ(order(), (std::vector<const Actor*>{&layerActors[0], &b.actor, &a.actor, &c.actor, &layerActors[1]}));
  foot(d, 200);
  d.state().clearFlag(kFlagDepthSorted);
  // d, with its foot at 200, would belong after c, but without the flag it stays at index 1.
  EXPECT_EQ(placeInLayerList(&d.actor, 1), 0);
  EXPECT_EQ(layerList().indexOf(&d.actor), 1) << "without the flag it stays where it was put";
}

TEST_F(LayerListTest, SetHeroAreaPlacesTheEngineHero) {
  // The engine's hero keeps its state in the story state, so it needs sprite sets, a cleared
  // state, standing flags and a picture from DefineScrn before setHeroArea can place it.
  Actor* hero = heroActor();
  ASSERT_EQ(hero->state, stack.storyState());
  for (int s = 0; s < 8; ++s) hero->spriteSets[s] = sets[s];
  std::memset(hero->state, 0, kStateSlotBytes);
  hero->view().setFlags(kFlagPoseNormal | kFlagStanding);
  DefineScrn(hero);
  layers({&layerActors[0], &a.actor, &layerActors[1]});
  // The hero's area becomes 3 and it goes to index 3, the end of the four-entry list, with
  // heroIndexWord updated to match.
  EXPECT_EQ(setHeroArea(3, 2), 0);
  EXPECT_EQ(hero->view().area(), 3);
  EXPECT_EQ(layerList().indexOf(hero), 3);
  EXPECT_EQ(layerList().heroIndexWord.get(), 3);
  EXPECT_EQ(setHeroArea(1, 0), 0);
  EXPECT_EQ(layerList().heroIndexWord.get(), 0);
  // The count stays 4 after the second call, so the hero's old entry was removed rather than
  // duplicated.
  EXPECT_EQ(layerList().count(), 4);
}

}  // namespace
}  // namespace actors_test
