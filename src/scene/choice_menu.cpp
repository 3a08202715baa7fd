/*
 * Shows a question and its answers on one TextPage pushed onto the screen stack. open saves the
 * pointer cursor's mode and item flag and sets the cursor to wait. Keys move a highlight drawn
 * over the page. choose restores the cursor, hands the index to the asking game scene and pops the
 * menu.
 */
#include "scene/choice_menu.h"

#include "gfx/text.h"
#include "platform/messages.h"
#include "scene/game_scene.h"
#include "scene/pointer_cursor.h"
#include "screens/entry_points.h"
#include "screens/screen_stack.h"

namespace scene {
namespace {

using screens::ScreenObject;
using screens::ScreenStack;
using screens::stack;

constexpr int kFirstAnswerEntry = 6;
constexpr uint8_t kHighlightColour = 24;

// The lowest game scene on the stack: the scene that asked the question.
GameScene* askingScene() {
  ScreenStack* s = stack();
  // Searches from entry 0 upward and takes the first entry whose type is a game scene.
  for (int i = 0; s && i < s->count(); ++i)
    if (ScreenObject* o = s->entry(i); o && o->typeId() == screens::kTypeGameScene) return dynamic_cast<GameScene*>(o);
  return nullptr;
}

}  // namespace

ChoiceMenu::ChoiceMenu() { screens::installChoiceMenu(this); }

ChoiceMenu::~ChoiceMenu() { screens::installChoiceMenu(nullptr); }

int32_t ChoiceMenu::open(const char*, common::PageLines table, common::PageLines, common::PageLines,
                         common::PageLines, common::PageLines) {
  if (!table) return 0;
  if (PointerCursor* p = pointerCursor()) {
    savedItemFlag_ = p->itemFlag();
    savedMode_ = p->mode();
    p->set(kModeWait, 0);
  }
  page_.reset();
  answers_.clear();
  std::vector<const char*> lines = {table[1], table[2], table[3]};
  for (int e = kFirstAnswerEntry; table[e] && int(answers_.size()) < kMaxChoiceAnswers; e += 2) {
    answers_.emplace_back(table[e]);
    lines.push_back(table[e]);
    lines.push_back(table[1]);
  }
  lines.push_back(nullptr);
  selection_ = 0;
  page_ = std::make_unique<TextPage>(lines.data(), kTextColour);
  if (ScreenStack* s = stack()) s->push(this, nullptr);
  return 1;
}

void ChoiceMenu::draw() {
  if (!page_) return;
  page_->draw();
  if (selection_ < 0 || selection_ >= int(answers_.size())) return;
  const common::ScreenRect& t = page_->textRect();
  // Redraws the chosen answer over its own line in the highlight colour, at 8 pixels per line:
  // answer 1 is drawn 40 pixels below the top of the text.
  gfx::drawTextRaw(t.x, t.y + 8 * (3 + 2 * selection_), answers_[size_t(selection_)].c_str(), 12, kHighlightColour);
}

void ChoiceMenu::choose() {
  if (PointerCursor* p = pointerCursor()) p->set(savedMode_, savedItemFlag_);
  if (GameScene* s = askingScene()) s->deliverAnswer(selection_);
  page_.reset();
  if (ScreenStack* s = stack()) s->pop();
}

void ChoiceMenu::handleMessage(uint32_t msg, uint32_t wparam, int32_t) {
  using namespace platform;
  if (msg != kMsgKeyDown) return;
  if (wparam == kVkUp) {
    if (selection_ > 0) --selection_;
  } else if (wparam == kVkDown) {
    // Down wraps around to the first answer, while Up stops at the first.
    selection_ = (selection_ + 1 < int(answers_.size())) ? selection_ + 1 : 0;
  } else if (wparam == kVkReturn) {
    choose();
  }
}

int32_t ChoiceMenu::getBounds(common::ScreenRect& bounds) {
  if (!page_) return 0;
  bounds = page_->rect();
  return 0;
}

}  // namespace scene
