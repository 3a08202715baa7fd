#include "screens/entry_points.h"

#include <algorithm>
#include <cstring>

#include "common/error_report.h"
#include "screens/screen_stack.h"

namespace screens {
namespace {

ScreenObject* g_choiceMenu = nullptr;

// The error page must outlive the request: the box renders it at the scene's next
// update. Only the request that the scene will accept writes the text. A text
// of several lines ('\n' between them, such as a message and a file's path) is
// cut into lines of at most kErrorColumns, so that the box stays on the screen.
constexpr int kErrorColumns = 36;
constexpr int kErrorLines = 8;
char g_errorText[kErrorLines][kErrorColumns + 1];
const char* g_errorPage[kErrorLines + 4] = {};

}  // namespace

int32_t schedule(common::Routine routine, int32_t delay) {
  if (ScreenStack* s = stack()) s->schedule(routine, delay);
  return 0;
}

void ShowText(common::PageLines page) { ShowText("", page); }

void ShowText(const char* sound, common::PageLines p1) { ShowText(sound, p1, nullptr, nullptr, nullptr); }

void ShowText(const char* sound, common::PageLines p1, common::PageLines p2) {
  ShowText(sound, p1, p2, nullptr, nullptr);
}

void ShowText(const char* sound, common::PageLines p1, common::PageLines p2, common::PageLines p3) {
  ShowText(sound, p1, p2, p3, nullptr);
}

void ShowText(const char* sound, common::PageLines p1, common::PageLines p2, common::PageLines p3,
              common::PageLines p4) {
  if (ScreenStack* s = stack()) s->say(sound, p1, p2, p3, p4, nullptr);
}

namespace {
// Only the request that the scene will accept writes the text.
// "ERROR", "-----", the text's lines, "-----".
void layOutErrorPage(const char* text) {
  int n = 0, column = 0;
  std::memset(g_errorText, 0, sizeof g_errorText);
  for (const char* c = text ? text : ""; *c && n < kErrorLines; ++c) {
    if (*c == '\n' || column == kErrorColumns) {
      ++n;
      column = 0;
      if (*c == '\n') continue;
      if (n == kErrorLines) break;
    }
    g_errorText[n][column++] = *c;
  }
  const int lines = std::min(n + 1, kErrorLines);
  int i = 0;
  g_errorPage[i++] = "ERROR";
  g_errorPage[i++] = "-----";
  for (int k = 0; k < lines; ++k) g_errorPage[i++] = g_errorText[k];
  g_errorPage[i++] = "-----";
  g_errorPage[i] = nullptr;
}

void sayError(GameSceneBase* scene, const char* text) {
  if (!scene || scene->textRequested()) return;  // dropped, as the scene would drop it
  layOutErrorPage(text);
  scene->requestText("", g_errorPage, nullptr, nullptr, nullptr, nullptr);
}
}  // namespace

int32_t showError(const char* text) {
  ScreenStack* s = stack();
  sayError(s ? s->currentGameScene() : nullptr, text);
  return 0;
}

int32_t showErrorInFirstScene(const char* text) {
  ScreenStack* s = stack();
  for (int i = 0; s && i < s->count(); ++i) {
    ScreenObject* o = s->entry(i);
    if (o && o->typeId() == kTypeGameScene) {
      sayError(dynamic_cast<GameSceneBase*>(o), text);
      break;
    }
  }
  return 0;
}

int32_t openChoiceMenu(common::PageLines table) {
  if (g_choiceMenu) g_choiceMenu->open(nullptr, table, nullptr, nullptr, nullptr, nullptr);
  return 0;
}

void installChoiceMenu(ScreenObject* menu) { g_choiceMenu = menu; }

}  // namespace screens
