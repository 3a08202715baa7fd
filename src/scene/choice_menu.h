// The choice menu: a question and a list of answers on one text page; the arrow
// keys move a highlight and Enter chooses. The chosen index goes to the game
// scene beneath, whose next update hands it to its script.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "scene/text_box.h"
#include "screens/screen_object.h"

namespace scene {

constexpr int kMaxChoiceAnswers = 20;

class ChoiceMenu : public screens::ScreenObject {
 public:
  // Registers itself as the menu that openChoiceMenu opens.
  ChoiceMenu();
  ~ChoiceMenu() override;

  int32_t typeId() override { return screens::kTypeChoiceMenu; }
  // `table`: entry 1 a spacer line, 2 the question, 3 a second spacer, then the
  // answers at entries 6, 8, 10, ... up to a null answer. Pushes the menu.
  int32_t open(const char* name, common::PageLines table, common::PageLines, common::PageLines,
               common::PageLines, common::PageLines) override;
  int32_t onChildPopped() override {
    page_.reset();
    return 1;
  }
  void draw() override;
  void handleMessage(uint32_t msg, uint32_t wparam, int32_t lparam) override;
  int32_t contains(int32_t x, int32_t y) override { return page_ ? page_->contains(x, y) : 0; }
  int32_t getBounds(common::ScreenRect& bounds) override;

  const TextPage* page() const { return page_.get(); }
  int selection() const { return selection_; }
  int answerCount() const { return int(answers_.size()); }
  // Answer `i` (0 .. answerCount() - 1) as the page shows it, in code page 866.
  const std::string& answer(int i) const { return answers_[size_t(i)]; }

 private:
  void choose();

  std::unique_ptr<TextPage> page_;
  std::vector<std::string> answers_;
  int selection_ = 0;
  int32_t savedItemFlag_ = 0, savedMode_ = 0;
};

}  // namespace scene
