/*
 * Collects every page that KV_PAGE registers into a list read through allPages.
 */
#include "story/kit/text_page.h"

namespace story {
namespace {
// A function-local static exists before any registration in another file uses it.
std::vector<PageRecord>& pageList() {
  static std::vector<PageRecord> list;
  return list;
}
}  // namespace

const std::vector<PageRecord>& allPages() { return pageList(); }

PageRegistration::PageRegistration(common::PageLines lines, const char* name, const char* file) {
  pageList().push_back(PageRecord{lines, name, file});
}

}  // namespace story
