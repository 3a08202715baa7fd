/*
 * Turns the headless runner's text script into a list of ScriptEvent records, one for each line
 * that is neither blank nor a comment. parseInputScript splits the text on newlines and strips
 * comments, then passes each line to parseLine. parseLine reads the tick, dispatches on the verb
 * and fills only the fields that verb uses, leaving points, single messages and waits to helpers.
 * Key names go both ways through the same kNamedKeys table: lookupKeyName reads them and keyNameOf
 * writes them. Parsing stops at the first bad line, and its number is joined to the helper's
 * explanation in the error.
 */
#include "platform/input_script.h"

#include <cctype>
#include <charconv>

#include "platform/messages.h"
#include "platform/text_codepage.h"

namespace platform {
namespace {

// One named key: the virtual key it stands for and the character it types, or -1 where it types
// none.
struct NamedKey {
  const char* name;
  uint32_t vk;
  int character;
};

// Each virtual key appears once here, so the name keyNameOf finds for a key reads back through
// lookupKeyName to the same key.
constexpr NamedKey kNamedKeys[] = {
    {"Enter", kVkReturn, 13}, {"Esc", kVkEscape, 27},  {"Backspace", kVkBack, 8},
    {"Delete", kVkDelete, -1}, {"Up", kVkUp, -1},      {"Down", kVkDown, -1},
    {"Left", kVkLeft, -1},    {"Right", kVkRight, -1}, {"Space", kVkSpace, ' '},
    {"Tab", kVkTab, 9},
};

// Bytes go through uint8_t before tolower, because a negative char is not a valid argument to it.
bool equalsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(uint8_t(a[i])) != std::tolower(uint8_t(b[i]))) return false;
  }
  return true;
}

// Carriage returns are stripped as blanks because lines are split on '\n' only, so a file with
// CRLF line ends still parses.
std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// Splits off the next blank-separated word.
std::string_view nextWord(std::string_view& rest) {
  // Trimming again after the word leaves `rest` empty when nothing follows, and callers test
  // rest.empty() to refuse extra arguments.
  rest = trim(rest);
  size_t end = 0;
  while (end < rest.size() && rest[end] != ' ' && rest[end] != '\t') ++end;
  std::string_view word = rest.substr(0, end);
  rest.remove_prefix(end);
  rest = trim(rest);
  return word;
}

// The whole string must be consumed: "12x" fails the end check, and a value too large for int64_t
// fails the error check.
bool parseInt(std::string_view s, int64_t& out) {
  if (s.empty()) return false;
  auto res = std::from_chars(s.data(), s.data() + s.size(), out);
  return res.ec == std::errc() && res.ptr == s.data() + s.size();
}

// Parses "X Y" into the event; coordinates must fit the 16-bit fields of a message.
bool parsePoint(std::string_view rest, ScriptEvent& ev, std::string& what) {
  int64_t x = 0, y = 0;
  std::string_view xs = nextWord(rest), ys = nextWord(rest);
  if (!parseInt(xs, x) || !parseInt(ys, y) || !rest.empty()) {
    what = "expected two whole numbers X Y";
    return false;
  }
  // packPoint keeps only 16 bits of each coordinate, so a value such as 40000 is refused here
  // instead of wrapping.
  if (x < -32768 || x > 32767 || y < -32768 || y > 32767) {
    what = "coordinate out of range";
    return false;
  }
  ev.x = int(x);
  ev.y = int(y);
  return true;
}

// A key of keydown and keyup: a key name, or a virtual key as 0xHH (0x01..0xFE).
bool parseKey(std::string_view word, uint32_t& vk) {
  int character = -1;
  // "0x" alone is too short for this branch and falls through to the name lookup, which refuses
  // it; "0x75" gives 0x75, and "0x1G" fails the end check.
  if (word.size() > 2 && word[0] == '0' && (word[1] == 'x' || word[1] == 'X')) {
    uint32_t v = 0;
    auto r = std::from_chars(word.data() + 2, word.data() + word.size(), v, 16);
    if (r.ec != std::errc() || r.ptr != word.data() + word.size() || v < 1 || v > 0xFE) return false;
    vk = v;
    return true;
  }
  // The character that the name types is read but dropped, because keydown and keyup carry only
  // the virtual key.
  return lookupKeyName(word, vk, character);
}

// The verbs of single messages, in which a recording is written.
bool parseSingleMessage(std::string_view verb, std::string_view rest, ScriptEvent& ev, std::string& what) {
  // The button verbs take a point exactly as move and click do.
  if (verb == "down" || verb == "up" || verb == "rdown" || verb == "rup") {
    ev.verb = verb == "down" ? ScriptVerb::Down : verb == "up" ? ScriptVerb::Up
            : verb == "rdown" ? ScriptVerb::RDown : ScriptVerb::RUp;
    return parsePoint(rest, ev, what);
  }
  if (verb == "keydown" || verb == "keyup") {
    ev.verb = verb == "keydown" ? ScriptVerb::KeyDown : ScriptVerb::KeyUp;
    std::string_view name = nextWord(rest);
    if (name.empty() || !rest.empty() || !parseKey(name, ev.virtualKey)) {
      what = "unknown key '" + std::string(name) + "' (a key name or 0x01..0xFE)";
      return false;
    }
    return true;
  }
  // Only "char" reaches this point, because parseLine calls this function only for the seven verbs
  // tested above it.
  ev.verb = ScriptVerb::Char;
  int64_t code = 0;
  if (!parseInt(nextWord(rest), code) || !rest.empty() || code < 1 || code > 255) {
    what = "char takes a character code 1..255";
    return false;
  }
  ev.character = int(code);
  return true;
}

// A scene file's name as a wait names it: 1..12 letters, digits, dots and underscores.
bool sceneFileName(std::string_view name) {
  if (name.empty() || name.size() > 12) return false;
  for (char c : name)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '_') return false;
  return true;
}

// wait still|page LIMIT, wait scene NAME LIMIT, wait word OFFSET =|<|> VALUE LIMIT.
bool parseWait(std::string_view rest, ScriptEvent& ev, std::string& what) {
  ev.verb = ScriptVerb::Wait;
  const std::string_view kind = nextWord(rest);
  bool ok = true;
  if (kind == "still" || kind == "page" || kind == "choice") {
    ev.x = int(kind == "still" ? WaitFor::Still : kind == "page" ? WaitFor::Page : WaitFor::Choice);
  } else if (kind == "scene") {
    ev.x = int(WaitFor::Scene);
    ev.text = std::string(nextWord(rest));
    ok = sceneFileName(ev.text);
  } else if (kind == "word") {
    ev.x = int(WaitFor::Word);
    int64_t offset = 0, value = 0;
    // The offset names a 4-byte word in the first 8000 bytes: 7996 is the last one accepted, and
    // 8000 or 6 is refused.
    ok = parseInt(nextWord(rest), offset) && offset >= 0 && offset <= 7996 && offset % 4 == 0;
    const std::string_view comparison = nextWord(rest);
    // Every word is still consumed after a failure, and `ok` stays false, so one message covers
    // every fault.
    ok = ok && (comparison == "=" || comparison == "<" || comparison == ">");
    ok = ok && parseInt(nextWord(rest), value) && value >= INT32_MIN && value <= INT32_MAX;
    if (ok) {
      ev.offset = int(offset);
      ev.comparison = comparison[0];
      ev.value = int32_t(value);
    }
  } else {
    ok = false;
  }
  // Every kind ends with the limit, which goes into y beside the WaitFor kind stored in x; an
  // unknown kind also ends up at this message.
  int64_t limit = 0;
  if (!ok || !parseInt(nextWord(rest), limit) || !rest.empty() || limit < 1 || limit > kMaxTick) {
    what = "wait takes still LIMIT, page LIMIT, choice LIMIT, scene NAME LIMIT or word OFFSET =|<|> VALUE LIMIT, "
           "LIMIT 1.." + std::to_string(kMaxTick) + " ticks";
    return false;
  }
  ev.y = int(limit);
  return true;
}

bool parseLine(std::string_view line, ScriptEvent& ev, std::string& what) {
  std::string_view rest = line;
  int64_t tick = 0;
  std::string_view tickWord = nextWord(rest);
  // "-1" parses as a number but is refused, so a tick is always 0..kMaxTick.
  if (!parseInt(tickWord, tick) || tick < 0) {
    what = "expected a tick number at the start of the line";
    return false;
  }
  if (tick > kMaxTick) {
    what = "tick " + std::string(tickWord) + " is past the last tick a run may have (" + std::to_string(kMaxTick) + ")";
    return false;
  }
  ev.tick = tick;
  std::string_view verb = nextWord(rest);
  if (verb == "move" || verb == "click" || verb == "rclick") {
    ev.verb = verb == "move" ? ScriptVerb::Move : verb == "click" ? ScriptVerb::Click : ScriptVerb::RClick;
    return parsePoint(rest, ev, what);
  }
  if (verb == "down" || verb == "up" || verb == "rdown" || verb == "rup" || verb == "keydown" || verb == "keyup" ||
      verb == "char")
    return parseSingleMessage(verb, rest, ev, what);
  if (verb == "seed") {
    ev.verb = ScriptVerb::Seed;
    int64_t seed = 0;
    // Only tick 0 is accepted here; parseInputScript also requires seed to be the first line.
    if (!parseInt(nextWord(rest), seed) || !rest.empty() || seed < 0 || seed > 4294967295LL || ev.tick != 0) {
      what = "seed takes a number 0..4294967295, at tick 0";
      return false;
    }
    ev.seed = uint32_t(seed);
    return true;
  }
  if (verb == "key") {
    ev.verb = ScriptVerb::Key;
    std::string_view name = nextWord(rest);
    // Unlike keydown, key also takes the character the name types, for example 13 for Enter or -1
    // for F6.
    if (name.empty() || !rest.empty() || !lookupKeyName(name, ev.virtualKey, ev.character)) {
      what = "unknown key name '" + std::string(name) + "'";
      return false;
    }
    return true;
  }
  if (verb == "text") {
    ev.verb = ScriptVerb::Text;
    bool ok = true;
    // The text is the rest of the line after trimming, '#' included, because parseInputScript does
    // not cut comments from text lines.
    ev.text = utf8ToCp1251(rest, &ok);
    if (!ok) {
      what = "text has characters that code page 1251 cannot hold";
      return false;
    }
    return true;
  }
  if (verb == "focus") {
    std::string_view state = nextWord(rest);
    if (state == "off" && rest.empty()) {
      ev.verb = ScriptVerb::FocusOff;
      return true;
    }
    if (state == "on" && rest.empty()) {
      ev.verb = ScriptVerb::FocusOn;
      return true;
    }
    what = "focus takes 'on' or 'off'";
    return false;
  }
  if (verb == "shot") {
    ev.verb = ScriptVerb::Shot;
    if (rest.empty()) {
      what = "shot needs a file name";
      return false;
    }
    // The file name is everything after the verb, inner blanks included.
    ev.text = std::string(rest);
    return true;
  }
  if (verb == "word") {
    ev.verb = ScriptVerb::Word;
    int64_t offset = 0;
    std::string_view off = nextWord(rest);
    if (!parseInt(off, offset) || !rest.empty() || offset < 0 || offset > 7996 || offset % 4 != 0) {
      what = "word takes a byte offset 0..7996, a multiple of 4";
      return false;
    }
    ev.x = int(offset);
    return true;
  }
  if (verb == "act") {
    ev.verb = ScriptVerb::Act;
    const std::string_view name = nextWord(rest);
    // None of the act constants is 0, so 0 marks an unknown verb name.
    ev.x = name == "look" ? kActLook : name == "talk" ? kActTalk : name == "hand" ? kActHand : 0;
    int64_t row = 0;
    if (ev.x == 0 || !parseInt(nextWord(rest), row) || !rest.empty() || row < 0 || row > 255) {
      what = "act takes look, talk or hand and a hotspot row 0..255";
      return false;
    }
    ev.y = int(row);
    return true;
  }
  if (verb == "give") {
    ev.verb = ScriptVerb::Give;
    int64_t item = 0, row = 0;
    // An item must be 1..26 and a row 0..255, and no third word may follow.
    if (!parseInt(nextWord(rest), item) || !parseInt(nextWord(rest), row) || !rest.empty() || item < 1 ||
        item > 26 || row < 0 || row > 255) {
      what = "give takes an item 1..26 and a hotspot row 0..255";
      return false;
    }
    ev.x = int(item);
    ev.y = int(row);
    return true;
  }
  if (verb == "wait") return parseWait(rest, ev, what);
  if (verb == "choose") {
    ev.verb = ScriptVerb::Choose;
    ev.text = std::string(rest);
    if (ev.text.empty()) {
      what = "choose needs the answer's text";
      return false;
    }
    return true;
  }
  if (verb == "state" || verb == "quit") {
    ev.verb = verb == "state" ? ScriptVerb::State : ScriptVerb::Quit;
    if (!rest.empty()) {
      what = std::string(verb) + " takes no arguments";
      return false;
    }
    return true;
  }
  // An empty verb means the line held only a tick.
  what = verb.empty() ? "missing verb" : "unknown verb '" + std::string(verb) + "'";
  return false;
}

}  // namespace

// Tries the table, then F keys, then pad keys 1..9, then letters and digits, and otherwise writes
// two hex digits: 0x75 gives "F6", 0x61 gives "KP1", and 0x60 (pad 0, which has no name) gives
// "0x60".
std::string keyNameOf(uint32_t vk) {
  for (const NamedKey& k : kNamedKeys)
    if (k.vk == vk) return k.name;
  if (vk >= kVkF1 && vk <= kVkF12) return "F" + std::to_string(vk - kVkF1 + 1);
  if (vk >= kVkNumpad0 + 1 && vk <= kVkNumpad0 + 9) return "KP" + std::to_string(vk - kVkNumpad0);
  // Virtual keys of letters and digits equal their uppercase ASCII codes, so the key itself is the
  // name; letters come out uppercase.
  if ((vk >= kVkA && vk < kVkA + 26) || (vk >= kVk0 && vk <= kVk0 + 9)) return std::string(1, char(vk));
  const char* digits = "0123456789ABCDEF";
  return std::string("0x") + digits[(vk >> 4) & 15] + digits[vk & 15];
}

bool lookupKeyName(std::string_view name, uint32_t& vk, int& character) {
  for (const NamedKey& k : kNamedKeys) {
    if (equalsNoCase(name, k.name)) {
      vk = k.vk;
      character = k.character;
      return true;
    }
  }
  // Accepts "F1" to "F12" in either case; "F0" and "F13" fail the range check.
  if ((name.size() == 2 || name.size() == 3) && (name[0] == 'F' || name[0] == 'f')) {
    int64_t n = 0;
    if (parseInt(name.substr(1), n) && n >= 1 && n <= 12) {
      vk = kVkF1 + uint32_t(n - 1);
      character = -1;
      return true;
    }
  }
  // Only pad keys 1..9 have names; pad 0 must be written as 0x60.
  if (name.size() == 3 && equalsNoCase(name.substr(0, 2), "KP") && name[2] >= '1' && name[2] <= '9') {
    vk = kVkNumpad0 + uint32_t(name[2] - '0');
    character = -1;
    return true;
  }
  if (name.size() == 1) {
    char c = name[0];
    if (std::isalpha(uint8_t(c))) {
      // The key is always the uppercase one, but the character keeps the case as written: "a"
      // gives key 0x41 and character 97.
      vk = kVkA + uint32_t(std::toupper(uint8_t(c)) - 'A');
      character = uint8_t(c);
      return true;
    }
    if (std::isdigit(uint8_t(c))) {
      vk = kVk0 + uint32_t(c - '0');
      character = uint8_t(c);
      return true;
    }
  }
  return false;
}

// On failure, `events` keeps the events parsed before the bad line.
bool parseInputScript(std::string_view script, std::vector<ScriptEvent>& events, std::string& error) {
  int lineNo = 0;
  int64_t lastTick = 0;
  while (!script.empty()) {
    size_t nl = script.find('\n');
    std::string_view line = script.substr(0, nl);
    // A last line without a newline is taken whole.
    script.remove_prefix(nl == std::string_view::npos ? script.size() : nl + 1);
    ++lineNo;
    // The position is taken in the untrimmed line, so the cut below uses `line`, not `body`.
    size_t hash = line.find('#');
    // A '#' inside a text line belongs to the text; only a '#' that starts the
    // line (after blanks) or follows the tick and verb of other lines is a comment.
    std::string_view body = trim(line);
    if (body.empty() || body.front() == '#') continue;
    ScriptEvent ev;
    ev.line = lineNo;
    std::string what;
    std::string_view probe = body;
    nextWord(probe);
    // The probe skips the tick word and reads the verb, to learn whether this is a text line
    // before any '#' is cut.
    bool isText = nextWord(probe) == "text";
    // For example, "10 click 5 6 # go" becomes "10 click 5 6".
    if (!isText && hash != std::string_view::npos) body = trim(line.substr(0, hash));
    if (!parseLine(body, ev, what)) {
      error = "line " + std::to_string(lineNo) + ": " + what;
      return false;
    }
    if (ev.verb == ScriptVerb::Seed && !events.empty()) {
      error = "line " + std::to_string(lineNo) + ": seed must come before every other line";
      return false;
    }
    // Equal ticks are allowed, so several events may share a tick.
    if (ev.tick < lastTick) {
      error = "line " + std::to_string(lineNo) + ": tick " + std::to_string(ev.tick) +
              " is before the previous tick " + std::to_string(lastTick);
      return false;
    }
    lastTick = ev.tick;
    events.push_back(std::move(ev));
  }
  return true;
}

}  // namespace platform
