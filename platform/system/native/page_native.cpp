/*
 * Keeps the page query, window size, timeline marks and reload count in one static PageState.
 * Tests set and read it through NativePage. The size starts at 1600 × 900, and reset returns
 * everything to these defaults.
 */
#include "platform/system/native/native_page.hpp"
#include "platform/system/query_string.hpp"

namespace lks::platform {
namespace {
struct PageState {
  std::string query;
  WindowSize size{1600, 900};
  std::vector<std::string> marks;
  int reloads = 0;
};
PageState& state() {
  static PageState page;
  return page;
}
}  // namespace

// Goes through the same queryValue decoding that the web build applies to location.search.
std::optional<std::string> pageQuery(std::string_view name) { return queryValue(state().query, name); }
WindowSize windowInnerSize() { return state().size; }
void markTimeline(std::string_view name) { state().marks.emplace_back(name); }
void reloadPage() { ++state().reloads; }

void NativePage::setQuery(std::string query) { state().query = std::move(query); }
void NativePage::setWindowSize(WindowSize size) { state().size = size; }
const std::vector<std::string>& NativePage::timelineMarks() { return state().marks; }
int NativePage::reloads() { return state().reloads; }
void NativePage::reset() { state() = PageState{}; }

}  // namespace lks::platform
