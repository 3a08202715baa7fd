// Mutated saves restored into the running game. Real saves are made in four
// scenes, one test each (the market with Ned walking, the punishment yard, the
// Tsar's hall, the wedding with its ceremony under way); then every truncation,
// a flipped byte at every position, and trailing junk are restored, both of the
// files the game writes now (with their integrity trailer) and of older files
// (the record alone, judged by its fields). Verdict: either refused with "not open restore
// file" and nothing changed, or restored into a state that passes the field
// checks, played for 30 ticks without an error box and with Ned's state still
// valid (on or near the screen). What the fields cannot tell (a sprite set or an
// animation an actor of that scene lacks) the scene settles as it is entered.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "actors/hero.h"
#include "actors/state_check.h"
#include "platform/messages.h"
#include "story/kit/scene.h"
#include "support/game_fixture.h"

namespace {

using Bytes = std::vector<uint8_t>;

struct SaveSpot {
  story::SceneId scene;
  int ticks;        // played before saving
  bool heroWalks;   // a click sends Ned walking first, so his commands are saved
};

const SaveSpot kSpots[] = {
    {story::kSz03, 40, true},
    {story::kSz16a, 60, false},
    {story::kSz29, 60, false},
    {story::kSz32, 120, false},
};

constexpr int kSlot = 7;

class SaveMutationTest : public ::testing::Test {
 protected:
  SaveMutationTest() : game_(testsupport::builtData(), saves_.dir()) {
    game_.loadHero();
    game_.start("BEGIN.VOL", "SZ03.SZN");
    game_.tick(5);
  }

  std::string slotFile() const { return scene::slotPath(kSlot); }
  Bytes slotBytes() const {
    std::ifstream in(slotFile(), std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
  }
  void writeSlot(const Bytes& bytes) const {
    std::ofstream(slotFile(), std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  }

  // Closes whatever box is open and lets the scene run on.
  void settle() {
    for (int i = 0; i < 6; ++i) {
      game_.objects().stack.route(platform::kMsgKeyDown, platform::kVkReturn, 0);
      game_.tick(1);
    }
  }

  // Enters the spot's scene as a restore would, plays, saves.
  Bytes makeSave(const SaveSpot& spot) {
    const story::SceneSpec& s = story::kSceneSpecs[spot.scene];
    scene::requestScene(s.volume, s.sceneFile);
    settle();
    if (spot.heroWalks) {
      game_.objects().pointer.set(scene::kModeWalk, 0);
      game_.objects().pointer.setPointerPosition(250, 200);
      game_.objects().stack.route(platform::kMsgLButtonDown, platform::kButtonLeft, 0);
    }
    game_.tick(spot.ticks);
    EXPECT_TRUE(scene::saveGame(kSlot, "probe")) << s.sceneFile;
    return slotBytes();
  }

  // Everything a restore may change: the states a save collects, and the scene
  // control's restore and request.
  Bytes snapshot() {
    Bytes b(scene::kFullRecordSize, 0);
    shell::GameObjects& o = game_.objects();
    o.panel.saveState(b.data() + scene::kPanelOffset);
    o.pointer.saveState(b.data() + scene::kPointerOffset);
    o.inventory.saveState(b.data() + scene::kInventoryOffset);
    o.stack.firstSceneSaveState(b.data() + scene::kSceneOffset);
    b.push_back(uint8_t(scene::sceneControl().restored));
    b.push_back(uint8_t(scene::sceneControl().requestFlags[0]));
    return b;
  }

  enum class Verdict { kRefused, kRestored };

  // Restores the file and checks the verdict; `where` names the case.
  Verdict restore(const Bytes& file, const std::string& where) {
    settle();
    writeSlot(file);
    testsupport::RunningGame::errors().clear();
    const Bytes before = snapshot();
    char description[20] = {};
    if (!scene::restoreGame(kSlot, description)) {
      EXPECT_EQ(testsupport::RunningGame::errors(), std::vector<std::string>{"not open restore file\n" + slotFile()})
          << where;
      EXPECT_TRUE(snapshot() == before) << where << ": a refused save changed the game";
      return Verdict::kRefused;
    }
    game_.tick(30);
    EXPECT_TRUE(testsupport::RunningGame::errors().empty())
        << where << ": an error box after the restore: " << testsupport::RunningGame::errors().front();
    EXPECT_TRUE(actors::validSavedState(actors::heroActor()->state)) << where << ": Ned's state after the restore";
    return Verdict::kRestored;
  }

  struct Tally {
    int cases = 0, refused = 0, restored = 0, settled = 0;
  };
  void count(const std::string& attack, Verdict v) {
    Tally& t = tallies_[attack];
    ++t.cases;
    (v == Verdict::kRefused ? t.refused : t.restored)++;
    if (v == Verdict::kRestored && story::kit::settledActors() > 0) ++t.settled;
  }
  void printTallies() const {
    for (const auto& [attack, t] : tallies_)
      std::printf("save attack %-30s %5d cases: %5d refused, %5d restored and played without an error box "
                  "(%d of them with an actor placed afresh)\n",
                  attack.c_str(), t.cases, t.refused, t.restored, t.settled);
  }

  testsupport::TempDir saves_;
  testsupport::RunningGame game_;
  std::map<std::string, Tally> tallies_;
};

class SaveSpotTest : public SaveMutationTest, public ::testing::WithParamInterface<SaveSpot> {};

void PrintTo(const SaveSpot& spot, std::ostream* os) { *os << story::kSceneSpecs[spot.scene].sceneFile; }

std::string spotName(const ::testing::TestParamInfo<SaveSpot>& info) {
  std::string name = story::kSceneSpecs[info.param.scene].sceneFile;
  return name.substr(0, name.find('.'));
}

// One test a save spot, so that the test command's two cores share them out.
TEST_P(SaveSpotTest, TruncatedFlippedAndExtendedSavesAreRefusedOrRestoreCleanly) {
  const SaveSpot& spot = GetParam();
  const Bytes current = makeSave(spot);
  ASSERT_GT(current.size(), scene::kTrailerSize);
  const Bytes older(current.begin(), current.end() - long(scene::kTrailerSize));
  const std::string scene = story::kSceneSpecs[spot.scene].sceneFile;
  EXPECT_EQ(restore(current, scene + " as saved"), Verdict::kRestored);
  EXPECT_EQ(story::kit::settledActors(), 0) << scene << ": a save the game wrote fits every actor";
  EXPECT_EQ(restore(older, scene + " without its trailer"), Verdict::kRestored);
  EXPECT_EQ(story::kit::settledActors(), 0) << scene;

  for (const auto& [kind, file] : {std::pair<std::string, const Bytes&>{"with trailer", current},
                                   std::pair<std::string, const Bytes&>{"older", older}}) {
    for (size_t n = 0; n < file.size(); ++n) {
      const Verdict v =
          restore(Bytes(file.begin(), file.begin() + long(n)), scene + " " + kind + " cut to " + std::to_string(n));
      // Cut just before its trailer, a file is an older one of the same record.
      const bool whole = &file == &current && n == older.size();
      EXPECT_EQ(v, whole ? Verdict::kRestored : Verdict::kRefused) << scene << " " << kind << " cut to " << n;
      count(kind + ": truncated", v);
    }
    for (size_t i = 0; i < file.size(); ++i) {
      Bytes flipped = file;
      flipped[i] ^= uint8_t(1u << (i % 8));  // every bit position, one per byte
      count(kind + ": one bit flipped", restore(flipped, scene + " " + kind + " flipped at " + std::to_string(i)));
    }
    for (const Bytes& junk : {Bytes{0}, Bytes{0x4B, 0x56}, Bytes(16, 0xC3)}) {
      Bytes longer = file;
      longer.insert(longer.end(), junk.begin(), junk.end());
      const Verdict v = restore(longer, scene + " " + kind + " with trailing bytes");
      EXPECT_EQ(v, Verdict::kRefused) << scene << " " << kind << " with " << junk.size() << " trailing bytes";
      count(kind + ": trailing junk", v);
    }
  }
  printTallies();
  // Every flip of a file with its trailer changes the record or breaks the trailer.
  EXPECT_EQ(tallies_["with trailer: one bit flipped"].restored, 0);
}

INSTANTIATE_TEST_SUITE_P(EverySpot, SaveSpotTest, ::testing::ValuesIn(kSpots), spotName);

}  // namespace
