/*
 * Keeps one installed hooks pointer in a function-local static; windowHooks() falls back to a
 * do-nothing instance while none is installed.
 */
#include "intake/download_window_hooks.h"

namespace bv::download {

namespace {
DownloadWindowHooks*& installed() {
  static DownloadWindowHooks* h = nullptr;
  return h;
}
}  // namespace

DownloadWindowHooks& windowHooks() {
  static DownloadWindowHooks none;
  return installed() ? *installed() : none;
}

void setWindowHooks(DownloadWindowHooks* hooks) { installed() = hooks; }

}  // namespace bv::download
