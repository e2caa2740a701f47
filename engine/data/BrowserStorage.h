#pragma once
// Browser build only: the data dir lives in memory and is copied to the browser's IndexedDB
// (the page mounts and restores it before the game starts). A copy runs after each commit of the
// preference store, so a reload or a closed tab keeps every finished game event; a commit made
// while a copy is running is taken by one more copy right after it.

namespace engine {

void PersistBrowserFiles();

}  // namespace engine
