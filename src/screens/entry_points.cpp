#include "screens/entry_points.h"

#include <cstring>

#include "common/error_report.h"
#include "screens/screen_stack.h"

namespace screens {
namespace {

ScreenObject* g_choiceMenu = nullptr;

// The error page must outlive the request: the box renders it at the scene's next
// update. Only the request that the scene will accept writes the text.
char g_errorText[128];
const char* const g_errorPage[] = {"ERROR", "-----", g_errorText, "-----", nullptr};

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
void sayError(GameSceneBase* scene, const char* text) {
  if (!scene || scene->textRequested()) return;  // dropped, as the scene would drop it
  std::strncpy(g_errorText, text ? text : "", sizeof g_errorText - 1);
  g_errorText[sizeof g_errorText - 1] = 0;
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
