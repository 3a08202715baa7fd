// Every page the game holds, in both languages, read from the list that KV_PAGE
// fills: each fits a text box (38 columns, 25 lines), and the Russian ones keep
// the typography the texts are written to. And what the scenes show in their
// boxes comes from that list, so the list is the whole of it.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "common/codepage.h"
#include "common/language.h"
#include "story/kit/text_page.h"
#include "support/story_fixture.h"

using namespace scenetest;

namespace {

std::string where(const story::PageRecord& page, int line) {
  std::string file = page.file;
  file = file.substr(file.find_last_of('/') + 1);
  return file + " " + page.name + " line " + std::to_string(line) + ": \"" +
         common::utf8From866(page.lines[line] ? page.lines[line] : "") + "\"";
}

// A Russian page is mostly Cyrillic letters; an English one may hold a Cyrillic
// look-alike or two (the catalogue's "уou").
bool russian(const story::PageRecord& page) {
  size_t cyrillic = 0, latin = 0;
  for (int i = 0; page.lines[i]; ++i)
    for (const char* c = page.lines[i]; *c; ++c) {
      if (uint8_t(*c) >= 0x80) ++cyrillic;
      if ((*c >= 'a' && *c <= 'z') || (*c >= 'A' && *c <= 'Z')) ++latin;
    }
  return cyrillic > latin;
}

std::string trimmed(const std::string& s) {
  const size_t a = s.find_first_not_of(' '), b = s.find_last_not_of(' ');
  return a == std::string::npos ? "" : s.substr(a, b - a + 1);
}

TEST(Pages, EveryPageFitsATextBox) {
  const std::vector<story::PageRecord>& pages = story::allPages();
  size_t russianPages = 0;
  for (const story::PageRecord& page : pages) {
    int lines = 0;
    for (; page.lines[lines]; ++lines)
      EXPECT_LE(std::string(page.lines[lines]).size(), story::kPageColumns) << where(page, lines);
    EXPECT_LE(size_t(lines), story::kPageLines) << where(page, 0) << " (the page's first line)";
    russianPages += russian(page);
  }
  EXPECT_GT(russianPages, 100u) << "the Russian pages are in the list";
  EXPECT_GT(pages.size() - russianPages, 100u) << "and the English ones";
}

// A line does not begin with a dash nor end with a preposition, a one-letter word
// or "не"; a sentence is followed by one blank, not two.
TEST(Pages, RussianPagesKeepTheirTypography) {
  std::set<std::string> hanging;
  for (const char* word : {"в", "во", "к", "ко", "с", "со", "у", "о", "об", "от", "до", "по", "из", "за", "на",
                           "над", "под", "при", "про", "без", "для", "через", "и", "а", "не", "я"}) {
    std::string w = common::cp866(std::string_view(word));
    hanging.insert(w);
    w[0] = char(uint8_t(w[0]) >= 0xE0 ? uint8_t(w[0]) - 0x50 : uint8_t(w[0]) - 0x20);  // its capital
    hanging.insert(w);
  }
  for (const story::PageRecord& page : story::allPages()) {
    if (!russian(page)) continue;
    for (int i = 0; page.lines[i]; ++i) {
      const std::string line = trimmed(page.lines[i]);
      if (line.empty()) continue;
      EXPECT_NE(line.front(), '-') << where(page, i) << " begins with a dash";
      const std::string last = line.substr(line.find_last_of(' ') == std::string::npos ? 0 : line.find_last_of(' ') + 1);
      EXPECT_EQ(hanging.count(last), 0u) << where(page, i) << " leaves \"" << common::utf8From866(last)
                                         << "\" at its end";
      for (const char* mark : {".  ", "!  ", "?  ", ",  ", ":  "})
        EXPECT_EQ(line.find(mark), std::string::npos) << where(page, i) << " has two blanks after \"" << mark[0] << "\"";
    }
  }
}

class ShownPages : public StoryFixture {};

// Every verb and item 1 on every row of every scene, in both languages: whatever
// page a box shows is one of the listed pages.
TEST_F(ShownPages, AreAllInTheList) {
  std::set<common::PageLines> listed;
  for (const story::PageRecord& page : story::allPages()) listed.insert(page.lines);
  int shown = 0;
  for (const int32_t language : {common::kEnglish, common::kRussian}) {
    common::languageFlag() = language;
    for (int id = story::kSz03; id < story::kSceneCount; ++id) {
      enter(story::SceneId(id), 0);
      current().dropTimers();
      int rows = 0;
      for (actors::Actor* const* h = scene::sceneEngineTable().hotspots; h && *h; ++h) ++rows;
      for (int row = 0; row < rows; ++row) {
        for (const std::function<void()>& click : std::vector<std::function<void()>>{
                 [&] { look(row); }, [&] { talk(row); }, [&] { hand(row); }, [&] { use(1, row); }}) {
          click();
          if (const common::PageLines page = current().shownPage()) {
            ++shown;
            EXPECT_EQ(listed.count(page), 1u) << story::kSceneSpecs[id].sceneFile << " row " << row << ": \""
                                              << common::utf8From866(page[1] ? page[1] : page[0]) << "\"";
          }
          closeText();
          scene::sceneControl().requestFlags[0] = 0;
        }
      }
      leave();
    }
  }
  EXPECT_GT(shown, 50) << "the scenes showed pages";
}

}  // namespace
