#pragma once
// Browser build only: what the page can tell of the device, and opening a page beside the game.
#include <string>

namespace engine {

// The GPU behind WebGL as the browser names it when it will (a software renderer says so), else
// the masked name WebGL gives every page.
std::string BrowserRendererName();
int BrowserCores();
void OpenBrowserPage(const std::string& address);

}  // namespace engine
