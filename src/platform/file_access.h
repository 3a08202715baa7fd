// Opening the files the player's machine hands the game: save slots, screenshots
// and input scripts. Only regular files are opened (a FIFO, a device or a
// directory under a slot's name is refused at once instead of hanging the game or
// reading garbage), and files written anew are created exclusively, so that an
// existing link is never followed into someone else's file.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace platform {

enum class ReadResult {
  kOk,
  kMissing,     // no such file
  kNotRegular,  // a directory, FIFO, device or socket
  kTooLarge,    // longer than the limit
  kFailed,      // any other error of opening or reading
};

// Reads a whole regular file of at most `limit` bytes into `bytes`. Nothing is
// read from a file that is not regular or is longer than the limit. With
// `modified`, the file's modification time (seconds since 1970, UTC) is stored
// there for every file that was opened.
ReadResult readRegularFile(const std::string& path, size_t limit, std::vector<uint8_t>& bytes,
                           int64_t* modified = nullptr);

// Opens a regular file for reading, or null (also for a FIFO, device or directory,
// which are refused without blocking). The caller closes it.
std::FILE* openRegularForReading(const std::string& path);

// Creates `path` for writing only if nothing of that name exists (no file, no
// link: an existing link is not followed). Null when it exists or cannot be made.
std::FILE* createExclusively(const std::string& path);

// Opens `path` for writing from its start: an existing regular file is truncated,
// a missing one created. Null for anything else (a FIFO is refused without
// blocking, a directory or device refused).
std::FILE* openRegularForWriting(const std::string& path);

// True when something of that name exists (a dangling link counts).
bool pathExists(const std::string& path);

// Removes the name (a link, not its target); true when it is gone afterwards.
bool removeName(const std::string& path);

// Renames `from` over `to`, replacing `to` if it exists. True on success.
bool replaceFile(const std::string& from, const std::string& to);

// What the system said about the last failure of these routines, for messages.
std::string lastFileError();

}  // namespace platform
