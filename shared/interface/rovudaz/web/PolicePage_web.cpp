// Through the page's font loading interface, since a style sheet cannot know the web host's address.
#include <emscripten/val.h>

#include "platform/system/console.hpp"
#include "platform/system/web/js_callback.hpp"
#include "shared/interface/rovudaz/PolicePage.hpp"

using emscripten::val;

namespace lks {

void chargerPolicePage(const std::string& nom, const std::string& adresse) {
  val police = val::global("FontFace").new_(nom, "url(\"" + adresse + "\")");
  val::global("document")["fonts"].call<void>("add", police);
  // Kept for the page's life: the promise may settle at any time.
  static platform::web::JsCallback echec([](val) { platform::logError("font not loaded"); });
  police.call<val>("load").call<void>("catch", echec.function());
}

}  // namespace lks
