#pragma once
// The download window RP9000: a small window that shows the progress of a download (the
// one-line text Label1, the two-line text Label2 and the bar ProgressBar). It is loaded on
// first use and then only hidden and shown; the progress display (shell/progress_display.h)
// drives it.
#include <QLabel>
#include <QProgressBar>
#include <QWidget>

#include "shell/progress_display.h"

namespace bv {

class RP9000 : public QWidget {
  Q_OBJECT
 public:
  explicit RP9000(QWidget* parent = nullptr);

  QProgressBar* ProgressBar = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* Label1 = nullptr;

  // Shows the texts and the bar of the progress state.
  void showState(const ProgressState& state);
};

// The progress display's view: the download window, loaded when first needed.
ProgressView& DownloadWindowView();

}  // namespace bv
