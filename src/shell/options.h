// The game's command line.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace shell {

struct Options {
  std::string dataDir;            // --data DIR; empty: the program directory
  std::string saveDir;            // --save-dir DIR; empty: the data directory (else the player's own)
  std::optional<uint32_t> seed;   // --seed N; default: the clock
  bool headless = false;          // --headless
  std::string inputScript;        // --input FILE (headless)
  int64_t ticks = -1;             // --ticks N (headless)
  int desktopWidth = 640, desktopHeight = 480, desktopDepth = 32;  // --desktop WxHxD (headless)
  int scale = 0;                  // --scale N (window); 0: as last time, else the largest that fits
  int depth = 0;                  // --depth 15|16|24|32 (window: forces the surface format)
  std::optional<bool> fullscreen; // --fullscreen (true) or --window (false); unset: as last time
  bool testCard = false;          // --test-card
  std::string startScene;         // --start-scene VOLUME/SCENEFILE
  std::string language;           // --language en|ru; empty: the language chosen last time, else the locale's
  std::string record;             // --record FILE (window): the player's input as an input script
  bool listSaves = false;         // --list-saves: print the save slots and exit
  bool help = false, version = false;
};

// Parses argv (without argv[0]). On a wrong option returns false with `error` set.
bool parseOptions(const std::vector<std::string>& args, Options& out, std::string& error);

const char* usageText();

}  // namespace shell
