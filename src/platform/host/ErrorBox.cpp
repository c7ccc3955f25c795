#include "platform/host/ErrorBox.h"

#include <SDL.h>

namespace vt {

bool showErrorBox(const std::string& title, const std::string& text) {
  return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr) == 0;
}

}  // namespace vt
