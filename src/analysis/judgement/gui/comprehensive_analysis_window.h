#pragma once
// RP1700, the comprehensive bracket analysis window "枠連総合分析": the per-bracket table
// painted from the model comprehensiveWindow(), one row per bracket, and beside it the
// bracket graph. Docked under the main window at each set-up; closing it hides it.
#include <QWidget>

namespace bv {

class RP1700 : public QWidget {
  Q_OBJECT
 public:
  explicit RP1700(QWidget* parent = nullptr);

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
};

// Registers RP1700 with the form registry (once).
void RegisterComprehensiveWindow();

}  // namespace bv
