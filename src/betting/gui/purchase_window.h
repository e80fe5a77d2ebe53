#pragma once
// The bet-purchase window IPAT_D (caption "B-Pat Tool ver1.1"): shown while a purchase
// runs, its status line Label1 naming the step, and as the deposit dialog (2355 twips
// high) with the amount box KT, its labels and the buttons NSet(0..2). It holds no logic:
// the purchase and the deposit (betting/vote_purchase, betting/deposit) drive it through
// the PurchaseWindow interface, and its buttons call the deposit's procedures. The status
// line wraps a text wider than the window onto further lines: it grows as tall as its text
// needs, the controls under it move down and the window grows with it.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include "betting/purchase_window.h"
#include "kit/gui/control_array.h"

namespace bv {

class IPAT_D : public QWidget, public PurchaseWindow {
  Q_OBJECT
 public:
  explicit IPAT_D(QWidget* parent = nullptr);

  QLabel* Label1 = nullptr;
  ControlArray<QLabel> Label2;
  ControlArray<QPushButton> NSet;
  QLineEdit* KT = nullptr;

  void showWindow() override;
  void setStatus(const QString& text) override;
  QString status() const override { return Label1->text(); }
  void showDepositDialog(const QString& status, bool depositEnabled) override;
  void setButtonsEnabled(bool enabled) override;
  QString amountText() const override { return KT->text(); }
  void setAmountText(const QString& text) override { KT->setText(text); }
  // Destroys the window (the next use makes it anew).
  void unloadWindow() override;

 private:
  void NSet_Click(int index);
  // Sets the window's height as its use designs it (pixels, without its frame), the status
  // line's growth added; as the purchase's window it stands at the screen's foot again.
  void setHeight(int pixels);
  // Grows or shrinks the status line to the lines its text needs.
  void fitStatusLine();

  int height_ = 0;             // the window's height as its use designs it
  int statusGrowth_ = 0;       // pixels the status line has grown beyond its designed height
  bool atScreenFoot_ = false;  // shown as the purchase's window, at the screen's foot
};

// Registers the betting client's windows (IPAT_D, the purchase's and the deposit's
// window; RP4999, the bet list) with the form registry.
void RegisterBettingForms();

}  // namespace bv
