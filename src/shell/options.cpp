/*
 * Parses the command line into Options. Each argument is matched in turn. Options that take a
 * value read the next argument through the value lambda. Numeric options go through number, which
 * also checks the range. After the loop, combinations of options are checked. usageText is the
 * text printed on a parse error or for --help.
 */
#include "shell/options.h"

#include <charconv>

#include "platform/input_script.h"

namespace shell {
namespace {

// from_chars accepts no leading spaces or '+', and ptr must reach the end, so "12x" fails. A value
// too large for int64_t sets ec and also fails.
bool toInt(const std::string& s, int64_t& v) {
  if (s.empty()) return false;
  auto r = std::from_chars(s.data(), s.data() + s.size(), v);
  return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

bool parseDesktop(const std::string& s, Options& o) {
  // For "640x480x32", a is 3 and b is 7. When there is no 'x', a is npos and the second search
  // starts at npos, so b is npos too.
  size_t a = s.find('x'), b = s.find('x', a == std::string::npos ? a : a + 1);
  if (a == std::string::npos || b == std::string::npos) return false;
  int64_t w = 0, h = 0, d = 0;
  // With a=3 and b=7, the three parts are "640", substr(4, 3) = "480" and "32".
  if (!toInt(s.substr(0, a), w) || !toInt(s.substr(a + 1, b - a - 1), h) || !toInt(s.substr(b + 1), d)) return false;
  // A width or height of 0 is accepted. Unlike --depth, depth 8 is allowed here and 15 is not.
  if (w < 0 || w > 16384 || h < 0 || h > 16384 || (d != 8 && d != 16 && d != 24 && d != 32)) return false;
  o.desktopWidth = int(w);
  o.desktopHeight = int(h);
  o.desktopDepth = int(d);
  return true;
}

}  // namespace

const char* usageText() {
  return "Usage: kalivera [options]\n"
         "  --data DIR              read the game data from DIR (default: beside the program)\n"
         "  --save-dir DIR          keep the save files in DIR (default: the data directory, or\n"
         "                          ~/.local/share/kalivera/ when that is not writable)\n"
         "  --list-saves            print the 25 save slots (description, time) and exit\n"
         "  --seed N                seed the random numbers with N (default: the clock)\n"
         "  --scale N               window scale factor 1..8 (default: the last one given, else the\n"
         "                          largest that fits, at most 4)\n"
         "  --fullscreen            start in fullscreen (Alt+Enter switches; the last choice is kept)\n"
         "  --window                start in a window, whatever was chosen last time\n"
         "  --depth 15|16|24|32     force the window's pixel format\n"
         "  --test-card             show the display test card instead of the game\n"
         "  --start-scene VOL/FILE  start in that scene, e.g. BEGIN.VOL/SZ03.SZN\n"
         "  --language en|ru        the language the game starts in (default: the one chosen in\n"
         "                          the game last time, else ru for a Russian locale, else en)\n"
         "  --record FILE           write the player's input to FILE as an input script\n"
         "  --headless              run without a window, driven by an input script\n"
         "  --input FILE            the input script of a headless run\n"
         "  --ticks N               stop a headless run after N ticks (at most 10000000)\n"
         "  --desktop WxHxD         the virtual desktop of a headless run (default 640x480x32)\n"
         "  --help, --version\n";
}

bool parseOptions(const std::vector<std::string>& args, Options& o, std::string& error) {
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // When the value is read, i advances past it, so the value is never parsed as an option
    // itself. A missing value names the option in the error.
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        error = "option " + a + " needs a value";
        return false;
      }
      out = args[++i];
      return true;
    };
    // Any failure, whether not a number or out of range, gives the same message stating lo and hi.
    auto number = [&](int64_t lo, int64_t hi, int64_t& out) {
      std::string v;
      if (!value(v)) return false;
      if (!toInt(v, out) || out < lo || out > hi) {
        error = "option " + a + " needs a number from " + std::to_string(lo) + " to " + std::to_string(hi);
        return false;
      }
      return true;
    };
    int64_t n = 0;
    if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--version") {
      o.version = true;
    } else if (a == "--headless") {
      o.headless = true;
    } else if (a == "--fullscreen") {
      // --fullscreen and --window set the same field, so whichever comes last wins. Repeated value
      // options also keep the last value.
      o.fullscreen = true;
    } else if (a == "--window") {
      o.fullscreen = false;
    } else if (a == "--list-saves") {
      o.listSaves = true;
    } else if (a == "--start-scene") {
      if (!value(o.startScene)) return false;
      if (o.startScene.find('/') == std::string::npos) {
        error = "option --start-scene takes VOLUME/SCENEFILE, e.g. BEGIN.VOL/SZ03.SZN";
        return false;
      }
    } else if (a == "--language") {
      std::string v;
      if (!value(v)) return false;
      if (v != "en" && v != "ru") {
        error = "option --language takes en or ru";
        return false;
      }
      o.language = v;
    } else if (a == "--test-card") {
      o.testCard = true;
    } else if (a == "--data") {
      if (!value(o.dataDir)) return false;
    } else if (a == "--save-dir") {
      if (!value(o.saveDir)) return false;
    } else if (a == "--record") {
      if (!value(o.record)) return false;
    } else if (a == "--input") {
      if (!value(o.inputScript)) return false;
    } else if (a == "--seed") {
      // The upper bound is 2^32−1, so the cast to uint32_t never loses bits.
      if (!number(0, 4294967295LL, n)) return false;
      o.seed = uint32_t(n);
    } else if (a == "--ticks") {
      if (!number(0, platform::kMaxTick, n)) return false;
      o.ticks = n;
    } else if (a == "--scale") {
      if (!number(1, 8, n)) return false;
      o.scale = int(n);
    } else if (a == "--depth") {
      // "--depth 40" fails the range check with the range message, while "--depth 8" passes it and
      // fails the set check below.
      if (!number(8, 32, n)) return false;
      if (n != 15 && n != 16 && n != 24 && n != 32) {
        error = "option --depth takes 15, 16, 24 or 32";
        return false;
      }
      o.depth = int(n);
    } else if (a == "--desktop") {
      std::string v;
      if (!value(v)) return false;
      if (!parseDesktop(v, o)) {
        error = "option --desktop takes WIDTHxHEIGHTxDEPTH, e.g. 640x480x32 (depth 8, 16, 24 or 32)";
        return false;
      }
    } else {
      error = "unknown option " + a;
      return false;
    }
  }
  // Whatever else is asked, the help, the version or the listing is printed.
  if (o.help || o.version || o.listSaves) return true;
  // Recording and headless mode are refused together only after the loop, so their order on the
  // command line does not matter.
  if (o.headless && !o.record.empty()) {
    error = "option --record records a game in the window, not a headless run";
    return false;
  }
  // ticks stays -1 unless --ticks was given; "--ticks 0" counts as given.
  if (o.headless && o.inputScript.empty() && o.ticks < 0) {
    error = "a headless run needs --input FILE or --ticks N";
    return false;
  }
  return true;
}

}  // namespace shell
