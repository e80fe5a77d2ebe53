#pragma once
// RP1100, the bracket analysis window: loaded at start and never shown. Its results are
// the widget-free model bracketAnalysis(); the window carries the model's caption (read by
// the print dialog), follows the main window's state, docks under the main window after
// each set-up and is hidden, not closed, when asked to close. Loading it makes the main
// window's result pairs (L_Waku) the source of the analyses' result hits.
#include <QWidget>

namespace bv {

class RP1100 : public QWidget {
  Q_OBJECT
 public:
  explicit RP1100(QWidget* parent = nullptr);

 protected:
  void closeEvent(QCloseEvent* event) override;
};

}  // namespace bv
