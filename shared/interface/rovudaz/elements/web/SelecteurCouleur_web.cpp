// The colour picker pop-up through the page's picker library (`Picker`, content-security-policy build).
#include <emscripten/val.h>

#include "platform/system/console.hpp"
#include "platform/system/web/js_callback.hpp"
#include "shared/interface/rovudaz/elements/SelecteurCouleur.hpp"

using emscripten::val;

namespace lks {

// picker stays null when the library is missing, which the destructor and montrerCouleur test
// before calling it.
struct SelecteurCouleur::Page {
  val picker = val::null();
  std::unique_ptr<platform::web::JsCallback> surConfirmation;
};

SelecteurCouleur::SelecteurCouleur(dom::Node pastille, std::string cote, bool alpha, ActionConfirmation confirmation)
    : confirmation_(std::move(confirmation)), page_(std::make_unique<Page>()) {
  // Without the library the selector only keeps the colour, as the native one does.
  if (val::global("Picker").isUndefined()) {
    platform::logError("colour picker library missing from the page");
    return;
  }
  // The callback lives in Page, so it is released with the selector it points to; a choice without
  // a hex string is dropped.
  page_->surConfirmation = std::make_unique<platform::web::JsCallback>([this](val couleur) {
    if (couleur["hex"].isString()) confirmer(couleur["hex"].as<std::string>());
  });
  val options = val::object();
  options.set("parent", pastille.element());
  options.set("popup", cote);
  options.set("alpha", alpha);
  options.set("editor", true);
  options.set("onDone", page_->surConfirmation->function());
  page_->picker = val::global("Picker").new_(options);
}

SelecteurCouleur::~SelecteurCouleur() {
  if (!page_->picker.isNull()) page_->picker.call<void>("destroy");
}

void SelecteurCouleur::montrerCouleur() {
  // Only a built picker is moved; couleur_ holds the colour either way.
  if (!page_->picker.isNull()) page_->picker.call<void>("setColor", couleur_, true);
}

}  // namespace lks
