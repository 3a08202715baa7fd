/*
 * Covers the save format and the save menu. It tests the run-length coding of records, whole-game
 * save and restore round trips, and the trailer written after the coded record. It also tests how
 * restores refuse corrupt, truncated or non-regular slot files without changing the running game.
 * Saves go through a ".new" file that replaces the slot, and the player's folder is created only
 * on demand. `SaveTest` installs a one-row scene table and pushes its `GameScene`, so a restore
 * has a real scene to request. `SaveMenuTest` adds keyboard helpers for the slot diamond, its line
 * editor and its three buttons.
 */
#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "common/crc32.h"

#include "scene/scene_switch.h"
#include "support/scene_fixture.h"
#include "support/sheet_file.h"

using namespace scene;
using namespace scenetest;

namespace {

std::vector<uint8_t> encode(const std::vector<uint8_t>& bytes) {
  std::vector<uint8_t> out;
  encodeRuns(bytes.data(), bytes.size(), out);
  return out;
}

TEST(RunLength, EncodesRunsAndMarkedBytes) {
  struct Case {
    std::vector<uint8_t> in, out;
  };
  std::vector<uint8_t> hundred(100, 7);
  // A byte 0xC0 or above is a run header whose low six bits give the count, with the value next.
  // So 100 sevens are 0xFF (63) then 0xE5 (37). A lone byte of 0xC0 or more must itself be written
  // as a run of one, while 0xBF passes through.
  for (const Case& c : {Case{hundred, {0xFF, 7, 0xE5, 7}}, Case{{0xC5}, {0xC1, 0xC5}}, Case{{0xBF}, {0xBF}},
                        Case{{1, 2, 2, 3}, {1, 0xC2, 2, 3}}, Case{{}, {}}}) {
    EXPECT_EQ(encode(c.in), c.out);
    // Pre-filling with 0xEE shows any byte the decoder failed to write.
    std::vector<uint8_t> back(c.in.size(), 0xEE);
    size_t pos = 0;
    // `decodeRuns` returns how many bytes it wrote and advances `pos` past the input it consumed.
    EXPECT_EQ(decodeRuns(c.out.data(), c.out.size(), pos, back.data(), back.size()), c.in.size());
    EXPECT_EQ(back, c.in);
    EXPECT_EQ(pos, c.out.size());
  }
}

TEST(RunLength, DecodingStopsAtTheLimitAndAtTheEndOfInput) {
  const std::vector<uint8_t> coded = {0xC5, 9, 4, 0xC3};  // five 9s, a 4, a run without its value
  std::vector<uint8_t> out(3, 0);
  size_t pos = 0;
  // The limit stops inside the first run, but `pos` has already passed it: the remaining two 9s
  // are dropped rather than carried into the next call.
  EXPECT_EQ(decodeRuns(coded.data(), coded.size(), pos, out.data(), 3), 3u);
  EXPECT_EQ(out, (std::vector<uint8_t>{9, 9, 9}));
  std::vector<uint8_t> rest(10, 0);
  // The second call yields only the 4: a run header at the very end of input has no value, so
  // decoding stops there.
  EXPECT_EQ(decodeRuns(coded.data(), coded.size(), pos, rest.data(), rest.size()), 1u);  // the 4; the run is cut
  EXPECT_EQ(rest[0], 4);
}

// ---- Whole saves --------------------------------------------------------------

void startNothing(ScriptContext&) {}

class SaveTest : public SceneFixture {
 protected:
  SaveTest() {
    // The table's only row maps BEGIN.VOL/SZ03.SZN to `scene_`, so that is the scene restores
    // return to.
    scene::installSceneTable(rows_, 1);
    stack_->push(&scene_);
    scene::requestScene("BEGIN.VOL", "SZ03.SZN");
    // Clearing the request flags lets tests see that a restore sets flag 0 itself.
    sceneControl().requestFlags[0] = sceneControl().requestFlags[1] = 0;
  }
  std::vector<uint8_t> fileBytes(int slot) {
    std::ifstream f(slotPath(slot), std::ios::binary);
    // A missing or unreadable file yields an empty vector.
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(f), {});
  }
  void writeFile(int slot, const std::vector<uint8_t>& bytes) {
    std::ofstream(slotPath(slot), std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                           std::streamsize(bytes.size()));
  }
  // A coded record built from a decoded one.
  std::vector<uint8_t> codedRecord(const std::vector<uint8_t>& record) {
    std::vector<uint8_t> out;
    const size_t head = std::min(record.size(), size_t(20));
    // The first 20 bytes and the rest are coded separately, so no run crosses byte 20. That
    // matches the files the game writes, as the trailer test compares byte by byte.
    encodeRuns(record.data(), head, out);
    encodeRuns(record.data() + head, record.size() - head, out);
    return out;
  }
  // The decoded record of the running game.
  std::vector<uint8_t> currentRecord() {
    // Slot 9 serves as scratch: the game saves itself, and `readSlotFile` hands back the decoded
    // record.
    EXPECT_TRUE(saveGame(9, "probe"));
    std::vector<uint8_t> r(kFullRecordSize);
    EXPECT_TRUE(readSlotFile(9, r.data(), r.size()));
    return r;
  }

  GameScene scene_{"BEGIN.VOL", "SZ03.SZN", startNothing};
  // Declared after `scene_`, since the row stores `scene_`'s address.
  scene::SceneRow rows_[1] = {{"BEGIN.VOL", "SZ03.SZN", &scene_}};
};

TEST_F(SaveTest, AWholeRecordRoundTrips) {
  giveItem(1);
  giveItem(2);
  giveItem(3);
  pointer_->set(kModeTalk, 0);
  pointAt(120, 80);
  saveRecord().globalFlags[8] = 1;
  // Offset 7036 in the story state is an arbitrary marker byte, and offset 7000 holds a 32-bit
  // value. The corruption test treats that value as the actor count.
  saveRecord().storyState[7036] = 0x5A;
  common::writeLe32(saveRecord().storyState + 7000, 6);
  ASSERT_EQ(currentRecordSize(), kFullRecordSize);
  ASSERT_TRUE(saveGame(4, "Market"));

  // Change everything, then restore.
  takeItem(1);
  takeItem(3);
  pointer_->set(kModeLook, 0);
  saveRecord().globalFlags[8] = 0;
  std::fill(saveRecord().storyState, saveRecord().storyState + 8000, uint8_t(0));
  // Requesting another scene means the restore must bring the scene names back itself.
  scene::requestScene("RES05.VOL", "SZ32.SZN");
  sceneControl().requestFlags[0] = 0;
  char description[20] = {};
  ASSERT_TRUE(restoreGame(4, description));
  EXPECT_STREQ(description, "Market");
  EXPECT_EQ(hasItem(1), 1);
  EXPECT_EQ(panel_->quickItem(), 3);
  EXPECT_EQ(pointer_->mode(), kModeTalk);
  EXPECT_EQ(pointer_->x(), 120);
  EXPECT_EQ(saveRecord().globalFlags[8], 1);
  EXPECT_EQ(saveRecord().storyState[7036], 0x5A);
  EXPECT_EQ(common::readLe32(saveRecord().storyState + 7000), 6u);
  // A successful restore marks itself restored, raises request flag 0 and puts the saved volume
  // back into the scene request.
  EXPECT_EQ(sceneControl().restored, 1);
  EXPECT_EQ(sceneControl().requestFlags[0], 1);
  EXPECT_STREQ(sceneControl().names.volume, "BEGIN.VOL");
  EXPECT_TRUE(errors().empty());
}

TEST_F(SaveTest, AFailedWriteKeepsTheOldFileAndIsReported) {
  ASSERT_TRUE(saveGame(2, "first"));
  const std::vector<uint8_t> before = fileBytes(2);
  // A directory where the new file would be written makes the write fail.
  std::filesystem::create_directory(slotPath(2) + ".new");
  std::filesystem::create_directory(std::filesystem::path(slotPath(2) + ".new") / "x");
  EXPECT_FALSE(saveGame(2, "second"));
  // The slot file is compared byte for byte: the failed attempt must not have touched it.
  EXPECT_EQ(fileBytes(2), before);
  EXPECT_EQ(errors(), std::vector<std::string>{"not create save file\n" + slotPath(2)}) << "the report names the file";
  std::filesystem::remove_all(slotPath(2) + ".new");
  EXPECT_TRUE(saveGame(2, "second"));
  EXPECT_NE(fileBytes(2), before);
  // After the obstacle is removed, the save succeeds and leaves no ".new" behind, since the new
  // file replaces the slot.
  EXPECT_FALSE(std::filesystem::exists(slotPath(2) + ".new"));
}

TEST_F(SaveTest, CorruptedFilesAreRefusedWithoutTouchingTheGame) {
  giveItem(4);
  pointer_->set(kModeHand, 0);
  const std::vector<uint8_t> good = currentRecord();
  // Patches one little-endian 32-bit field of the decoded record and codes it again. The record
  // holds the 20-byte description at 0, the panel block at 20, the pointer block at 44 and the
  // inventory block at 60. The volume name starts at 308, the scene name at 322, and the story
  // state at 308 + 428.
  auto with = [&](size_t at, int32_t v) {
    std::vector<uint8_t> r = good;
    common::writeLe32(r.data() + at, uint32_t(v));
    return codedRecord(r);
  };
  std::vector<std::vector<uint8_t>> bad = {
      with(44 + 4, 2),              // item flag
      with(44, 6),                  // pointer mode beyond wait
      with(44, 26), with(44, -1),   // item index beyond the items
      with(44 + 8, 5000),           // pointer x
      with(20 + 20, 27),            // QuickItem
      with(20 + 16, 7),             // speech option
      with(60 + 12 * 7, 30),        // an inventory cell
      with(60 + 240, 5),            // selected column
      with(60 + 244, -1),           // selected row
      with(308 + 428 + 7000, 21),   // actor count
      with(308 + 428 + 7004, 99),   // hero index
  };
  {
    std::vector<uint8_t> r = good;
    // All 14 bytes of the volume name field are filled, leaving it without a terminator.
    std::fill(r.begin() + 308, r.begin() + 322, uint8_t('X'));  // an unterminated volume name
    bad.push_back(codedRecord(r));
    r = good;
    // Nine bytes copy the name with its terminator into the scene field at 322.
    std::memcpy(r.data() + 308 + 14, "SZ99.SZN", 9);  // a scene that does not exist
    bad.push_back(codedRecord(r));
  }
  // Truncated at every region boundary: the missing scene names make each invalid.
  const std::vector<uint8_t> coded = codedRecord(good);
  for (size_t cut : {size_t(0), size_t(10), size_t(20), size_t(44), size_t(60), size_t(308), size_t(322)}) {
    // Each cut ends before the scene names are complete, so none of these records names a valid
    // scene.
    bad.push_back(codedRecord(std::vector<uint8_t>(good.begin(), good.begin() + long(cut))));
  }
  // A fixed seed keeps the noise files identical from run to run.
  std::mt19937 rng(5);
  for (int i = 0; i < 20; ++i) {
    std::vector<uint8_t> noise(size_t(rng() % 20000));
    for (uint8_t& b : noise) b = uint8_t(rng());
    bad.push_back(noise);
  }
  for (size_t i = 0; i < bad.size(); ++i) {
    SCOPED_TRACE(i);
    writeFile(6, bad[i]);
    errors().clear();
    char description[20] = {'k', 0};
    // Every bad file must fail the same way. There is one fixed error naming the file, the
    // description keeps its "k", and the item, pointer mode, restored flag and request flag are
    // all as before. So checking ends before anything is applied.
    EXPECT_FALSE(restoreGame(6, description));
    EXPECT_EQ(errors(), std::vector<std::string>{"not open restore file\n" + slotPath(6)});
    EXPECT_STREQ(description, "k");
    EXPECT_EQ(panel_->quickItem(), 4);
    EXPECT_EQ(pointer_->mode(), kModeHand);
    EXPECT_EQ(sceneControl().restored, 0);
    EXPECT_EQ(sceneControl().requestFlags[0], 0);
  }
  errors().clear();
  // A missing slot is refused with the same message, and a null description pointer is accepted.
  EXPECT_FALSE(restoreGame(17, nullptr));  // no file at all
  EXPECT_EQ(errors(), std::vector<std::string>{"not open restore file\n" + slotPath(17)});
}

TEST_F(SaveTest, OnlyAWholeRecordRestoresWithAMatchingTrailerOrNoneAtAll) {
  // The last story byte is set, so only a restore that reaches the record's end brings back the 9.
  saveRecord().storyState[7999] = 9;
  const std::vector<uint8_t> good = currentRecord();
  const std::vector<uint8_t> written = fileBytes(9);
  const std::vector<uint8_t> coded = codedRecord(good);
  // The file the game writes: the coded record, then "KVSV", version 1, the
  // record's length and its CRC-32.
  ASSERT_EQ(written.size(), coded.size() + kTrailerSize);
  EXPECT_TRUE(std::equal(coded.begin(), coded.end(), written.begin()));
  const uint8_t* trailer = written.data() + coded.size();
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(trailer), 4), "KVSV");
  EXPECT_EQ(common::readLe32(trailer + 4), 1u);
  EXPECT_EQ(common::readLe32(trailer + 8), kFullRecordSize);
  EXPECT_EQ(common::readLe32(trailer + 12), common::crc32(good.data(), good.size()));

  struct Case {
    const char* what;
    std::vector<uint8_t> file;
    bool restores;
  };
  std::vector<uint8_t> badCrc = written;
  // Flipping the low bit of the CRC's last byte leaves everything else valid.
  badCrc.back() ^= 1;
  std::vector<uint8_t> otherVersion = written;
  // This is the low byte of the little-endian version field at trailer offset 4.
  otherVersion[coded.size() + 4] = 2;
  std::vector<uint8_t> overshoot = coded;
  // The pair is a run of two zero bytes appended after a record that is already complete.
  overshoot.push_back(0xC2);  // one byte too many, in a run
  overshoot.push_back(0);
  std::vector<uint8_t> shortOfOne = codedRecord(std::vector<uint8_t>(good.begin(), good.end() - 1));
  const Case cases[] = {
      {"as written", written, true},
      {"an older file: the record alone", coded, true},
      {"a record one byte short", shortOfOne, false},
      {"cut to the first 308 + 428 + 7010 bytes of the record",
       codedRecord(std::vector<uint8_t>(good.begin(), good.begin() + 308 + 428 + 7010)), false},
      {"a run past the record's end", overshoot, false},
      {"one trailing byte", [&] { auto f = coded; f.push_back(0); return f; }(), false},
      {"a trailer with a wrong CRC", badCrc, false},
      {"a trailer of another version", otherVersion, false},
      {"a trailer and then a byte more", [&] { auto f = written; f.push_back(0); return f; }(), false},
  };
  for (const Case& c : cases) {
    writeFile(8, c.file);
    errors().clear();
    // Resetting the marker and the restored flag makes each case show on its own whether it
    // restored.
    saveRecord().storyState[7999] = 0;
    sceneControl().restored = 0;
    EXPECT_EQ(restoreGame(8, nullptr), c.restores) << c.what;
    EXPECT_EQ(saveRecord().storyState[7999], c.restores ? 9 : 0) << c.what;
    EXPECT_EQ(errors(), c.restores ? std::vector<std::string>{}
                                   : std::vector<std::string>{"not open restore file\n" + slotPath(8)})
        << c.what;
  }
}

TEST_F(SaveTest, SlotsThatAreNoRegularFilesAreHarmless) {
  ASSERT_TRUE(saveGame(3, "kept"));
  // A FIFO, a directory and a link to a directory under slot names: the menu reads
  // no description from them, and a restore refuses them at once.
  ASSERT_EQ(::mkfifo(slotPath(4).c_str(), 0600), 0);
  std::filesystem::create_directory(slotPath(5));
  std::filesystem::create_directory_symlink(dir_.dir(), slotPath(6));
  for (int slot : {4, 5, 6}) {
    char description[20] = {'k', 0};
    EXPECT_FALSE(readSlotDescription(slot, description)) << slot;
    errors().clear();
    EXPECT_FALSE(restoreGame(slot, description)) << slot;
    EXPECT_EQ(errors(), std::vector<std::string>{"not open restore file\n" + slotPath(slot)}) << slot;
  }
  // In the diamond, column 1 holds slots 2 to 4 in rows 2 to 4, so cells (1,3) and (1,4) are slots
  // 3 and 4.
  SaveMenu menu;  // builds, reading every slot, without waiting on the FIFO
  EXPECT_EQ(menu.cell(1, 4).used, 0);  // slot 4
  EXPECT_EQ(menu.cell(1, 3).used, 1);  // slot 3
}

TEST_F(SaveTest, ALinkNamedLikeTheNewFileIsReplacedNotFollowed) {
  // Someone's file, and links to it where the save writes its new file and its slot.
  const std::string victim = dir_.file("victim.txt");
  std::ofstream(victim) << "not a save";
  // The link sits where the save writes its new file. A save that wrote through it would overwrite
  // the victim.
  std::filesystem::create_symlink(victim, slotPath(2) + ".new");
  ASSERT_TRUE(saveGame(2, "linked"));
  std::ifstream in(victim);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "not a save");
  // The slot ends up a plain regular file, not the link moved into place.
  EXPECT_FALSE(std::filesystem::is_symlink(slotPath(2)));
  EXPECT_TRUE(std::filesystem::is_regular_file(slotPath(2)));
  EXPECT_FALSE(std::filesystem::exists(slotPath(2) + ".new"));
  char description[20] = {};
  ASSERT_TRUE(readSlotDescription(2, description));
  EXPECT_STREQ(description, "linked");
}

TEST_F(SaveTest, ThePlayersOwnFolderIsMadeOnTheFirstSaveForHimOnly) {
  const std::string own = dir_.file("share/kalivera/");
  // The second argument lets the save create the folder. A folder set without it must already
  // exist.
  setSaveDirectory(own, true);
  char description[20] = {};
  EXPECT_FALSE(readSlotDescription(1, description)) << "nothing is made before a save";
  EXPECT_FALSE(std::filesystem::exists(dir_.file("share")));
  ASSERT_TRUE(saveGame(1, "own"));
  // Both the folder and its missing parent "share" are created with owner-only permissions.
  EXPECT_EQ(std::filesystem::status(own).permissions(), std::filesystem::perms::owner_all);
  EXPECT_EQ(std::filesystem::status(dir_.file("share")).permissions(), std::filesystem::perms::owner_all);
  ASSERT_TRUE(restoreGame(1, description));
  EXPECT_STREQ(description, "own");

  // A folder given on the command line is not made: the save is refused.
  setSaveDirectory(dir_.file("given/"));
  errors().clear();
  EXPECT_FALSE(saveGame(1, "given"));
  // The slot path is the folder followed by "save" and the slot number.
  EXPECT_EQ(errors(), std::vector<std::string>{"not create save file\n" + dir_.file("given/save1")});
  EXPECT_FALSE(std::filesystem::exists(dir_.file("given")));
  // Points saves back at the test folder for the rest of the fixture.
  setSaveDirectory(dir_.dir());
}

// ---- The menu -------------------------------------------------------------------

class SaveMenuTest : public SaveTest {
 protected:
  void openMenu(int32_t mode) {
    // The mode is set before the push so the menu is shown in that mode from the start.
    saveMenu_->setMode(mode);
    stack_->push(saveMenu_.get());
  }
  void type(const char* text) {
    // Text reaches the editor as character messages, one per byte, not as key presses.
    for (; *text; ++text) stack_->route(platform::kMsgChar, uint8_t(*text), 0);
  }
  int selectedSlot() { return saveMenu_->selected().slot; }
};

TEST_F(SaveMenuTest, TheDiamondHasTwentyFiveSlotsNumberedColumnByColumn) {
  // The 25 slots form a diamond in a kSlotGrid-square grid. Columns hold 1, 3, 5, 7, 5, 3 and 1
  // slots, centred on row 3, and are numbered column by column. So column 3 runs from slot 10 at
  // row 0 to 16, and its centre is 13.
  int slots = 0;
  for (int c = 0; c < kSlotGrid; ++c)
    for (int r = 0; r < kSlotGrid; ++r) slots += saveMenu_->cell(c, r).slot != 0;
  EXPECT_EQ(slots, 25);
  EXPECT_EQ(saveMenu_->cell(0, 3).slot, 1);
  EXPECT_EQ(saveMenu_->cell(3, 0).slot, 10);
  EXPECT_EQ(saveMenu_->cell(3, 3).slot, 13);
  EXPECT_EQ(saveMenu_->cell(5, 4).slot, 24);
  EXPECT_EQ(saveMenu_->cell(6, 3).slot, 25);
  EXPECT_EQ(saveMenu_->cell(0, 2).slot, 0);
  // The menu starts on the centre slot, 13.
  EXPECT_EQ(selectedSlot(), 13);
}

// The buttons' labels come from the sheet: the English ones at rows 48 and 58, the
// Russian ones at rows 68 and 78. A sheet whose label pieces are each filled with
// their own number tells which the menu drew.
TEST_F(SaveMenuTest, TheButtonsAreLabelledInTheCurrentLanguage) {
  // Label pieces are 40 by 10 pixels, four per row in x < 160, over rows 48..87, so each gets a
  // number from 1 to 16.
  auto pieceNumber = [](int x, int y) { return uint8_t(1 + 4 * ((y - 48) / 10) + x / 40); };  // 1..16
  dir_.write("res06.vol", testsupport::makeSheetFile(320, 190, [&](int x, int y) {
    return (y >= 48 && y < 88 && x < 160) ? pieceNumber(x, y) : uint8_t(0);
  }));
  // The menu reads its pictures when built, so it is constructed only after the sheet is written.
  SaveMenu menu;  // reads the pictures now
  struct Case {
    int32_t language, mode;
    int focus;  // 1: the action button focused
    uint8_t action, del, exit;
  };
  const Case cases[] = {
      {common::kEnglish, kSaveMode, 0, pieceNumber(40, 58), pieceNumber(80, 58), pieceNumber(120, 58)},
      {common::kEnglish, kRestoreMode, 0, pieceNumber(0, 58), pieceNumber(80, 58), pieceNumber(120, 58)},
      {common::kRussian, kSaveMode, 0, pieceNumber(40, 78), pieceNumber(80, 78), pieceNumber(120, 78)},
      {common::kRussian, kRestoreMode, 0, pieceNumber(0, 78), pieceNumber(80, 78), pieceNumber(120, 78)},
      {common::kRussian, kSaveMode, 1, pieceNumber(40, 68), pieceNumber(80, 78), pieceNumber(120, 78)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.language) + " " + std::to_string(c.mode) + " " + std::to_string(c.focus));
    common::languageFlag() = c.language;
    menu.setMode(c.mode);
    stack_->push(&menu);
    if (c.focus) {  // Enter on the empty slot opens the editor and moves the focus to the action
      press(*stack_, platform::kVkReturn);
      ASSERT_EQ(menu.focus(), 1);
    }
    menu.draw();
    // The three buttons start at x 97, 141 and 185. Sampling 20 pixels in, at y 205, lands inside
    // each label.
    EXPECT_EQ(frame()[205 * 320 + 97 + 20], c.action) << "the save or restore button";
    EXPECT_EQ(frame()[205 * 320 + 141 + 20], c.del) << "delete";
    EXPECT_EQ(frame()[205 * 320 + 185 + 20], c.exit) << "exit";
    while (stack_->count()) stack_->pop();
  }
}

TEST_F(SaveMenuTest, ArrowsMoveOnlyOntoSlots) {
  openMenu(kSaveMode);
  struct Case {
    uint32_t key;
    int slot;
  };
  // From 13: Left 7, Left 3, Left 1, Left stays, Up stays, Down stays, Right 3, Up 2, Up stays.
  for (const Case c : {Case{platform::kVkLeft, 7}, Case{platform::kVkLeft, 3}, Case{platform::kVkLeft, 1},
                       Case{platform::kVkLeft, 1}, Case{platform::kVkUp, 1}, Case{platform::kVkDown, 1},
                       Case{platform::kVkRight, 3}, Case{platform::kVkUp, 2}, Case{platform::kVkUp, 2}}) {
    press(*stack_, c.key);
    EXPECT_EQ(selectedSlot(), c.slot);
  }
}

TEST_F(SaveMenuTest, SavingThroughTheEditorWritesTheSlotFile) {
  openMenu(kSaveMode);
  press(*stack_, platform::kVkReturn);  // edit slot 13
  ASSERT_TRUE(saveMenu_->editorOpen());
  EXPECT_EQ(saveMenu_->focus(), 1);
  type("Forest!");
  // Backspace removes the "!", leaving "Forest".
  press(*stack_, platform::kVkBack);
  press(*stack_, platform::kVkReturn);  // accept
  EXPECT_FALSE(saveMenu_->editorOpen());
  EXPECT_STREQ(saveMenu_->selected().description, "Forest");
  EXPECT_EQ(saveMenu_->selected().used, 1);
  // Accepting the text moved the focus to the action button, so this Return saves.
  press(*stack_, platform::kVkReturn);  // the action button: pop, then save
  EXPECT_EQ(stack_->top(), &scene_);
  char description[20] = {};
  ASSERT_TRUE(readSlotDescription(13, description));
  EXPECT_STREQ(description, "Forest");
  // A new menu finds the file when it is built.
  SaveMenu again;
  // Slot 13 is cell (3,3), the diamond's centre.
  EXPECT_EQ(again.cell(3, 3).used, 1);
  EXPECT_STREQ(again.cell(3, 3).description, "Forest");
}

TEST_F(SaveMenuTest, RestoreModeIgnoresUnusedSlotsAndRestoresUsedOnes) {
  pointer_->set(kModeWalk, 0);
  ASSERT_TRUE(saveGame(13, "Slot"));
  std::strcpy(saveMenu_->cell(3, 3).description, "Slot");
  saveMenu_->cell(3, 3).used = 1;
  openMenu(kRestoreMode);
  press(*stack_, platform::kVkLeft);  // slot 7, unused
  press(*stack_, platform::kVkReturn);
  EXPECT_FALSE(saveMenu_->editorOpen());
  EXPECT_FALSE(saveMenu_->editing());
  press(*stack_, platform::kVkRight);
  // The mode is changed after the save, so the walk mode seen later can only have come from the
  // restore.
  pointer_->set(kModeLook, 0);
  press(*stack_, platform::kVkReturn);  // opens the editor on the used slot
  ASSERT_TRUE(saveMenu_->editorOpen());
  // In restore mode, the editor must still be accepted before the action button restores.
  press(*stack_, platform::kVkReturn);  // accepts the unchanged text
  press(*stack_, platform::kVkReturn);  // restores
  EXPECT_EQ(stack_->top(), &scene_);
  EXPECT_EQ(pointer_->mode(), kModeWalk);
  EXPECT_EQ(sceneControl().restored, 1);
}

TEST_F(SaveMenuTest, BlankDescriptionsDeleteTheFileEmptyOnesKeepIt) {
  ASSERT_TRUE(saveGame(13, "Old"));
  std::strcpy(saveMenu_->cell(3, 3).description, "Old");
  saveMenu_->cell(3, 3).used = 1;
  openMenu(kSaveMode);
  press(*stack_, platform::kVkReturn);
  // Three Deletes remove all of "Old" from the start of the line, leaving an empty description.
  for (int i = 0; i < 3; ++i) press(*stack_, platform::kVkDelete);
  press(*stack_, platform::kVkReturn);
  EXPECT_EQ(saveMenu_->selected().used, 0);
  // An empty description marks the slot unused but leaves its file on disk.
  EXPECT_TRUE(std::filesystem::exists(slotPath(13)));
  // After accepting, focus is on the action button (1). Left wraps it to exit (3), and Right
  // brings it back before Escape closes the menu.
  press(*stack_, platform::kVkLeft);  // focus is on the buttons: Left moves it to exit
  EXPECT_EQ(saveMenu_->focus(), 3);
  press(*stack_, platform::kVkRight);
  press(*stack_, platform::kVkEscape);
  openMenu(kSaveMode);
  press(*stack_, platform::kVkReturn);
  // Unlike an empty line, a description of only spaces deletes the slot file and clears the text.
  type("  ");
  press(*stack_, platform::kVkReturn);
  EXPECT_EQ(saveMenu_->selected().used, 0);
  EXPECT_EQ(saveMenu_->selected().description[0], 0);
  EXPECT_FALSE(std::filesystem::exists(slotPath(13)));
}

TEST_F(SaveMenuTest, TheEditorKeepsFourteenCharactersAndTheDeleteButtonRemovesTheFile) {
  ASSERT_TRUE(saveGame(10, "Ten"));
  openMenu(kSaveMode);
  // Slot cells are 16 pixels wide from x 104, with row 0 at y 92, so this point lies in column 3,
  // row 0, which is slot 10.
  pointAt(104 + 3 * 16 + 2, 92 + 1);  // a click on slot 10 selects it
  leftClick(*stack_);
  EXPECT_EQ(selectedSlot(), 10);
  leftClick(*stack_);  // a second click edits it
  ASSERT_TRUE(saveMenu_->editorOpen());
  type("ABCDEFGHIJKLMNOPQ");
  // Only 14 of the 17 typed characters are kept, and the cursor stops after the last one kept.
  EXPECT_EQ(saveMenu_->editor().cursor(), 14);
  press(*stack_, platform::kVkReturn);
  EXPECT_STREQ(saveMenu_->selected().description, "ABCDEFGHIJKLMN");
  // x 150 falls inside the delete button, which starts at 141; x 190 below falls inside exit,
  // which starts at 185.
  pointAt(150, 204);  // the delete button
  leftClick(*stack_);
  EXPECT_EQ(saveMenu_->selected().used, 0);
  EXPECT_FALSE(std::filesystem::exists(slotPath(10)));
  pointAt(190, 204);  // exit
  leftClick(*stack_);
  EXPECT_EQ(stack_->top(), &scene_);
}

}  // namespace
