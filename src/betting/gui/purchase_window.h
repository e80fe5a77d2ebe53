#pragma once
// The bet-purchase window IPAT_D (caption "B-Pat Tool ver1.1"): shown while a purchase
// runs, its status line Label1 naming the step, and as the deposit dialog (2355 twips
// high) with the amount box KT, its labels and the buttons NSet(0..2). It holds no logic:
// the purchase and the deposit (betting/vote_purchase, betting/deposit) drive it through
// the PurchaseWindow interface, and its buttons call the deposit's procedures.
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
  void setStatus(const QString& text) override { Label1->setText(text); }
  QString status() const override { return Label1->text(); }
  void showDepositDialog(const QString& status, bool depositEnabled) override;
  void setButtonsEnabled(bool enabled) override;
  QString amountText() const override { return KT->text(); }
  void setAmountText(const QString& text) override { KT->setText(text); }
  // Destroys the window (the next use makes it anew).
  void unloadWindow() override;

 private:
  void NSet_Click(int index);
};

// Registers the betting client's windows (IPAT_D, the purchase's and the deposit's
// window; RP4999, the bet list) with the form registry.
void RegisterBettingForms();

}  // namespace bv
