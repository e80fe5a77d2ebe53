#pragma once
// The download window RP9000: a small window that shows the progress of a download (the
// one-line text Label1, the two-line text Label2 and the bar ProgressBar) and, while a
// download waits for the link's fetch, the button Cancel that ends the wait. It is loaded
// on first use and then only hidden and shown; the progress display
// (shell/progress_display.h) drives it. Its Timer1 is the progress display's poll timer,
// which follows the set-up download (intake/setup_download.h).
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QWidget>

#include "run/progress_display.h"

namespace bv {

class RP9000 : public QWidget {
  Q_OBJECT
 public:
  explicit RP9000(QWidget* parent = nullptr);

  QProgressBar* ProgressBar = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* Label1 = nullptr;
  QPushButton* Cancel = nullptr;  // "キャンセル", shown while a wait runs

  // Shows the texts and the bar of the progress state.
  void showState(const ProgressState& state);
};

// The progress display's view: the download window, loaded when first needed. Making it
// also installs what the downloads ask of the windows (intake/download_window_hooks.h).
ProgressView& DownloadWindowView();

}  // namespace bv
