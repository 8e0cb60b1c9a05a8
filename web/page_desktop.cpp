#include "web/page_desktop.h"

#include <emscripten/emscripten.h>

namespace brelko {

namespace {

EM_JS(void, pageShowError, (const char* text), { Module.page.windows.error(UTF8ToString(text)); });
EM_JS(void, pageOpen, (const char* target), { Module.page.windows.open(UTF8ToString(target)); });
EM_JS(void, pageBeep, (), { Module.page.audio.beep(); });
EM_JS(void, pageEnd, (), { Module.page.windows.end(); });

} // namespace

void PageDesktop::showError(const std::string& text) {
    pageShowError(text.c_str());
}

void PageDesktop::open(const std::string& target) {
    pageOpen(target.c_str());
}

void PageDesktop::beep() {
    pageBeep();
}

void PageDesktop::requestTermination() {
    if (!terminated_) {
        terminated_ = true;
        pageEnd();
    }
}

} // namespace brelko
