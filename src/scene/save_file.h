// Save files: one per slot ("save1" .. "save25") in the save directory, holding
// a run-length coded state record: the 20-byte description, then the states of
// the control panel (24 bytes), the pointer (16), the inventory (248) and the
// lowest game scene (8428), all little-endian 32-bit words. The game writes a
// 16-byte trailer after the coded record: "KVSV", the trailer's version (1), the
// record's length and its CRC-32. Files of older versions end with the record.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace scene {

constexpr int kSlotCount = 25;
constexpr int kDescriptionSize = 20;
constexpr size_t kPanelOffset = 20, kPointerOffset = 44, kInventoryOffset = 60, kSceneOffset = 308;
constexpr size_t kFullRecordSize = 8736;
constexpr size_t kTrailerSize = 16;
constexpr uint32_t kTrailerVersion = 1;

// The directory of the slot files, ending in '/' or empty; the program
// directory unless set (--save-dir, or the player's own folder). With
// `createWhenSaving`, a save first makes the directory (and the folders above
// it) for this user only, if it is missing.
const std::string& saveDirectory();
void setSaveDirectory(std::string directory, bool createWhenSaving = false);
std::string slotPath(int slot);

// Run-length code: a byte 0xC0..0xFF is a run whose low six bits count the
// repeats of the byte after it; any other byte stands for itself.
void encodeRuns(const uint8_t* bytes, size_t n, std::vector<uint8_t>& out);
// Decodes from in[pos..] until n bytes are stored or the input ends; returns the
// number stored (the rest of `out` is left alone). `pos` advances.
size_t decodeRuns(const uint8_t* in, size_t inSize, size_t& pos, uint8_t* out, size_t n);
// Decodes exactly n bytes: false when the input ends first or a run goes past them.
bool decodeRunsExactly(const uint8_t* in, size_t inSize, size_t& pos, uint8_t* out, size_t n);

// The whole file for a record: the coded description, the coded rest, the trailer.
std::vector<uint8_t> encodeSlotFile(const uint8_t* record, size_t size);
// Decodes a whole file into `record` (size bytes). True only when the file holds
// exactly one record of that size followed by nothing (an older file) or by a
// trailer whose length and CRC-32 match it.
bool decodeSlotFile(const std::vector<uint8_t>& file, uint8_t* record, size_t size);

// Writes the file into a new "saveN.new", created exclusively (a stale one, or a
// link of that name, is removed first, never followed), and renames it over the
// slot's file only when the whole file is written. False (old file intact) on any
// failure.
bool writeSlotFile(int slot, const uint8_t* record, size_t size);
// Reads a slot file (a regular file only: never a FIFO, device or directory) and
// decodes it as decodeSlotFile does. False when it is missing or refused.
bool readSlotFile(int slot, uint8_t* record, size_t size);
// Only the description (the first 20 decoded bytes) of a regular file; false
// without one.
bool readSlotDescription(int slot, char* description);
void deleteSlotFile(int slot);

// The size of the record the running game saves: 308, plus 8428 with a game scene.
size_t currentRecordSize();
// Collects the states and writes the slot; reports "not create save file" and,
// on the next line, the file's path.
bool saveGame(int slot, const char* description);
// Reads the slot, checks every value the engine will index with, and only then
// gives the states back (and requests the saved scene). Reports "not open
// restore file" and the file's path when the file is missing or the record is
// refused. The decoded description is copied to `description` (20 bytes) on
// success.
bool restoreGame(int slot, char* description);
// Whether a decoded record (of currentRecordSize bytes) may be applied: every
// state in range, the scene names in the scene table, the story state as the game
// scene checks it.
bool validRecord(const uint8_t* record, size_t size);

}  // namespace scene
