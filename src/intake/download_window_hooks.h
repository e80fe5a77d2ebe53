#pragma once
// What the downloads ask of the windows: the main window put on top at the start of a
// download when its multi-window switch is on, the options window hidden while the set-up
// download runs, and the Cancel button of the download window shown while a wait runs.
// The download window installs them when it becomes the progress display's view; without
// them (tests, tools) nothing happens.
namespace bv {

class DownloadWindowHooks {
 public:
  virtual ~DownloadWindowHooks() = default;
  virtual void raiseMainWindowForMultiWindow() {}
  virtual void setOptionsWindowVisible(bool /*visible*/) {}
  virtual void setCancelVisible(bool /*visible*/) {}
};

namespace download {
DownloadWindowHooks& windowHooks();
// Installs the hooks (not owned); nullptr goes back to hooks that do nothing.
void setWindowHooks(DownloadWindowHooks* hooks);
}  // namespace download

}  // namespace bv
