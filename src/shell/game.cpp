#include "shell/game.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <sstream>
#include <string_view>

#include "common/data_files.h"
#include "common/error_report.h"
#include "common/language.h"
#include "platform/file_access.h"
#include "platform/folders.h"
#include "platform/headless_platform.h"
#include "scene/save_file.h"
#include "scene/scene_switch.h"
#include "scene/script_model.h"
#include "screens/test_card.h"
#include "shell/data_check.h"
#include "shell/data_search.h"
#include "shell/input_recorder.h"
#include "shell/language_choice.h"
#include "shell/options.h"
#include "shell/player_folders.h"
#include "shell/save_list.h"
#include "shell/settings.h"
#include "shell/window_proc.h"
#include "shell/window_settings.h"
#include "story/hero_setup.h"
#include "story/state_print.h"
#ifdef KALIVERA_HAVE_SDL
#include "platform/sdl_platform.h"
#endif
#ifdef KALIVERA_HAVE_WEB
#include "platform/web_platform.h"
#endif
#ifdef KALIVERA_HAVE_WIN32
#include "platform/win32_platform.h"
#endif

namespace shell {
namespace {

constexpr const char* kTitle = " KALIVERA Dol (Morvel) ";
// An input script longer than this is refused (the longest replays are a few
// megabytes).
constexpr size_t kMaxInputScript = size_t(16) << 20;
constexpr const char* kDisplayRefused = "  256 color Video not support!\n\n HiColor or TrueColor must be!";

platform::PixelFormat formatOfDepth(int depth) {
  switch (depth) {
    case 8: return {8, 0, 0, 0};
    case 15: return {16, 0x7C00, 0x03E0, 0x001F};
    case 16: return {16, 0xF800, 0x07E0, 0x001F};
    case 24: return {24, 0xFF0000, 0x00FF00, 0x0000FF};
    default: return {32, 0xFF0000, 0x00FF00, 0x0000FF};
  }
}

// A headless run. A script whose first line is a seed (a recording) seeds the
// random numbers with it, unless --seed says otherwise.
std::unique_ptr<platform::Platform> makeHeadless(const Options& o, std::optional<uint32_t>& scriptSeed,
                                                 int& exitCode) {
  std::vector<platform::ScriptEvent> events;
  if (!o.inputScript.empty()) {
    std::vector<uint8_t> bytes;
    if (platform::readRegularFile(o.inputScript, kMaxInputScript, bytes) != platform::ReadResult::kOk) {
      std::fprintf(stderr, "kalivera: cannot read the input script %s: %s\n", o.inputScript.c_str(),
                   platform::lastFileError().c_str());
      exitCode = 2;
      return nullptr;
    }
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    std::string error;
    if (!platform::parseInputScript(text, events, error)) {
      std::fprintf(stderr, "kalivera: %s: %s\n", o.inputScript.c_str(), error.c_str());
      exitCode = 2;
      return nullptr;
    }
    if (!events.empty() && events.front().verb == platform::ScriptVerb::Seed) {
      scriptSeed = events.front().seed;
      events.erase(events.begin());
    }
  }
  platform::HeadlessPlatform::Options ho;
  ho.desktop.width = o.desktopWidth;
  ho.desktop.height = o.desktopHeight;
  ho.desktop.format = formatOfDepth(o.depth ? o.depth : o.desktopDepth);
  ho.tickLimit = o.ticks;
  return std::make_unique<platform::HeadlessPlatform>(ho, std::move(events));
}

#ifdef KALIVERA_HAVE_WIN32
std::string withSlash(std::string dir);

// kalivera.exe keeps its data and saves beside itself and works in its own
// directory, so F11 screenshots land there too, wherever it was started from;
// directories given on the command line still mean what they meant there.
void useProgramDirectory(const Options& o) {
  std::error_code ec;
  const std::string data = o.dataDir.empty() ? platform::Win32Platform::programDirectory()
                                             : withSlash(std::filesystem::absolute(o.dataDir, ec).string());
  const std::string saves = o.saveDir.empty() ? data : withSlash(std::filesystem::absolute(o.saveDir, ec).string());
  platform::Win32Platform::enterProgramDirectory();
  common::setProgramDirectory(data);
  scene::setSaveDirectory(saves);
}
#endif

#if defined(KALIVERA_HAVE_WIN32) || defined(KALIVERA_HAVE_SDL)
// The window as the player chose it last time, unless the command line says
// otherwise; what the command line chose is kept for the next start.
WindowChoice windowOfThisRun(const Options& o) {
  const std::string path = settingsPath(systemEnvironment);
  Settings settings = loadSettings(path);
  const WindowChoice w = startingWindow(o, settings);
  if (keepWindowOptions(o, settings) && !saveSettings(path, settings) && !path.empty())
    std::fprintf(stderr, "kalivera: cannot keep the window's settings in %s\n", path.c_str());
  return w;
}

// Alt+Enter: the new state is the one the next game starts in.
void rememberFullscreenChoice(bool fullscreen) {
  const std::string path = settingsPath(systemEnvironment);
  if (!rememberFullscreen(path, fullscreen) && !path.empty())
    std::fprintf(stderr, "kalivera: cannot keep the window's settings in %s\n", path.c_str());
}
#endif

std::unique_ptr<platform::Platform> makeWindow(const Options& o, int& exitCode) {
#if defined(KALIVERA_HAVE_WIN32)
  useProgramDirectory(o);
  const WindowChoice window = windowOfThisRun(o);
  platform::Win32Platform::Options wo;
  wo.scale = window.scale;
  wo.fullscreen = window.fullscreen;
  wo.fullscreenChanged = rememberFullscreenChoice;
  auto p = std::make_unique<platform::Win32Platform>(wo);
  if (!p->initialise()) {
    exitCode = 1;
    return nullptr;
  }
  return p;
#elif defined(KALIVERA_HAVE_SDL)
  const WindowChoice window = windowOfThisRun(o);
  platform::SdlPlatform::Options so;
  so.scale = window.scale;
  so.depth = o.depth;
  so.fullscreen = window.fullscreen;
  so.fullscreenChanged = rememberFullscreenChoice;
  auto p = std::make_unique<platform::SdlPlatform>(so);
  if (!p->initialise()) {
    exitCode = 1;
    return nullptr;
  }
  return p;
#elif defined(KALIVERA_HAVE_WEB)
  (void)o;
  (void)exitCode;
  return std::make_unique<platform::WebPlatform>();
#else
  (void)o;
  std::fprintf(stderr, "kalivera: this build has no window; use --headless\n");
  exitCode = 1;
  return nullptr;
#endif
}

std::string withSlash(std::string dir) {
  if (!dir.empty() && dir.back() != '/') dir.push_back('/');
  return dir;
}

// The options a replay of a recording needs besides its script (the language is
// the one the game started in, whether asked for, remembered or the locale's).
std::string startOptionsText(const Options& o) {
  std::string text = common::languageFlag() == common::kRussian ? "--language ru" : "--language en";
  if (!o.dataDir.empty()) text += " --data " + o.dataDir;
  if (!o.startScene.empty()) text += " --start-scene " + o.startScene;
  if (o.testCard) text += " --test-card";
  return text;
}

// "A, B or C", the current directory named as such (with its path).
std::string placesText(const std::vector<std::string>& folders) {
  std::string text;
  for (size_t i = 0; i < folders.size(); ++i) {
    if (i) text += i + 1 == folders.size() ? " or " : ", ";
    std::error_code ec;
    text += folders[i].empty() ? "the current directory (" + std::filesystem::current_path(ec).string() + ")"
                               : folders[i];
  }
  return text;
}

// Detailed reports (an archive's refused item, a screenshot not written) go to
// the standard error of whoever started the game.
void printDetail(const char* text) { std::fprintf(stderr, "kalivera: %s\n", text); }

// The box shown when the data is missing: what is missing, where it was looked
// for, and what the player can do. (The language is not known yet: English.)
std::string missingDataText(const std::vector<std::string>& folders) {
  return "The game data (begin.vol) is not in " + placesText(folders) +
         "\n\nKeep the game's .vol files beside the program, or name their folder with --data DIR.";
}

// The settings file, where a language chosen on the panel is kept for the next start.
std::string g_settingsFile;

void rememberChosenLanguage(int32_t flag) {
  if (!rememberLanguage(g_settingsFile, flag) && !g_settingsFile.empty())
    std::fprintf(stderr, "kalivera: cannot keep the language in %s\n", g_settingsFile.c_str());
}

// The language of the first frame: --language, the last choice, or the locale.
void chooseStartingLanguage(const Options& o) {
  g_settingsFile = settingsPath(systemEnvironment);
  common::languageFlag() = startingLanguage(o, loadSettings(g_settingsFile), systemEnvironment);
  common::setLanguageChoiceSink(rememberChosenLanguage);
}

// The save and screenshot folders: the defaults where the player may write, his
// own folders where he may not (said once, on standard error). kalivera.exe
// keeps both beside itself (useProgramDirectory). Returns the screenshots' choice.
FolderChoice choosePlayerFolders(const Options& o) {
  const std::string data = common::programDirectory();
#ifdef KALIVERA_HAVE_WIN32
  scene::setSaveDirectory(o.saveDir.empty() ? data : withSlash(o.saveDir));
  return {};
#else
  const platform::SystemFolders system;
  const FolderChoice saves = saveFolder(o.saveDir, data, system);
  scene::setSaveDirectory(saves.folder, saves.own);
  const FolderChoice shots = screenshotFolder(system);
  for (const std::string& notice : {ownFolderNotice("saves", saves, data), ownFolderNotice("screenshots", shots, "")})
    if (!notice.empty()) std::fprintf(stderr, "kalivera: %s\n", notice.c_str());
  return shots;
#endif
}

// The box shown when the data is not whole: with no data at all, what to do;
// else the file at fault and what is wrong with it.
std::string dataFaultText(const DataFault& fault, const std::vector<std::string>& folders) {
  if (!std::filesystem::exists(common::findDataFile(common::programDirectory(), "begin.vol")))
    return missingDataText(folders);
  return fault.path + "\n" + fault.what;
}

}  // namespace

int runGame(const std::vector<std::string>& commandLine) {
  Options o;
  std::string error;
  const std::vector<std::string> args(commandLine.begin() + (commandLine.empty() ? 0 : 1), commandLine.end());
  if (!parseOptions(args, o, error)) {
    std::fprintf(stderr, "kalivera: %s\n%s", error.c_str(), usageText());
    return 2;
  }
  if (o.help) {
    std::printf("%s", usageText());
    return 0;
  }
  if (o.version) {
    std::printf("kalivera %s\n", KALIVERA_VERSION);
    return 0;
  }
  common::setDetailSink(printDetail);
  const std::vector<std::string> dataFolders =
      o.dataDir.empty() ? dataFoldersOfThisProgram(commandLine.empty() ? "" : commandLine[0])
                        : std::vector<std::string>{withSlash(o.dataDir)};
  common::setProgramDirectory(firstFolderWithData(dataFolders));
  if (o.listSaves) {
    scene::setSaveDirectory(saveFolder(o.saveDir, common::programDirectory(), platform::SystemFolders()).folder);
    return listSaves();
  }
  const FolderChoice screenshots = choosePlayerFolders(o);

  int exitCode = 0;
  std::optional<uint32_t> scriptSeed;
  std::unique_ptr<platform::Platform> platform =
      o.headless ? makeHeadless(o, scriptSeed, exitCode) : makeWindow(o, exitCode);
  if (!platform) return exitCode;

  // Everything the message loop reaches lives on the heap: in a browser the loop
  // goes on from the page's callbacks after this frame is gone.
  auto objects = std::make_unique<GameObjects>();
  if (!platform->createWindow(kTitle, 320, 240)) return 1;
  if (!o.testCard) {
    // The display test card needs no game data; everything else does.
    const DataFault fault = checkGameData(common::programDirectory());
    if (!fault.path.empty()) {
      platform->stopTimer();
      platform->messageBox(dataFaultText(fault, dataFolders), kTitle);
      std::fprintf(stderr, "kalivera: the game data is not whole: %s %s\n", fault.path.c_str(), fault.what.c_str());
      platform->destroyWindow();
      return 1;
    }
  }
  if (!objects->display.create(platform.get())) {
    platform->messageBox(kDisplayRefused, kTitle);
    platform->destroyWindow();
    platform->stopTimer();
    return 1;
  }
  platform->showSystemPointer(false);
  uint32_t seed = uint32_t(
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count());
  if (scriptSeed) seed = *scriptSeed;
  if (o.seed) seed = *o.seed;
  if (!o.startScene.empty()) {
    // As the title would have done: Ned's sprite sets and his first items; then
    // the stack's start enters the named scene instead of the title.
    const size_t slash = o.startScene.find('/');
    const std::string volume = o.startScene.substr(0, slash), sceneFile = o.startScene.substr(slash + 1);
    if (!scene::findScene(volume.c_str(), sceneFile.c_str())) {
      std::fprintf(stderr, "kalivera: no scene %s in the scene table\n", o.startScene.c_str());
      platform->destroyWindow();
      return 2;
    }
    story::loadHeroFromTitleVolume();
    story::giveStartingItems();
    scene::SceneNames& names = scene::currentNames();
    std::snprintf(names.volume, sizeof names.volume, "%s", volume.c_str());
    std::snprintf(names.sceneFile, sizeof names.sceneFile, "%s", sceneFile.c_str());
  }
  chooseStartingLanguage(o);
  WindowProc::setStatePrinter(story::printState);
  objects->stack.init(seed, scene::switchScene);
  // A game begins at the title, whose first palette is shown black until it is set
  // again; a start in another scene shows that scene at once.
  if (!o.startScene.empty()) objects->display.applyBrightness();
  auto testCard = std::make_unique<screens::TestCard>();
  if (o.testCard) objects->stack.push(testCard.get());
  platform->startTimer(20);
  auto proc = std::make_unique<WindowProc>(*platform, *objects);
  proc->setScreenshotFolder(screenshots.folder, screenshots.own);
  auto recorder = std::make_unique<InputRecorder>();
  if (!o.record.empty()) {
    if (!recorder->open(o.record, seed, startOptionsText(o))) {
      platform->destroyWindow();
      return 2;
    }
    proc->setRecorder(recorder.get());
  }
  const int code = proc->run();
  story::endRun();
  platform->destroyWindow();
  return code;
}

}  // namespace shell
