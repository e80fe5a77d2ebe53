#pragma once
// The bet-purchase window IPAT_D (caption "B-Pat Tool ver1.1"): shown while a purchase
// runs, its status line Label1 naming the step. It holds no logic; the purchase
// (betting/vote_purchase) drives it through the PurchaseWindow interface.
#include <QLabel>
#include <QWidget>

#include "betting/purchase_window.h"

namespace bv {

class IPAT_D : public QWidget, public PurchaseWindow {
  Q_OBJECT
 public:
  explicit IPAT_D(QWidget* parent = nullptr);

  QLabel* Label1 = nullptr;

  void showWindow() override;
  void setStatus(const QString& text) override { Label1->setText(text); }
  QString status() const override { return Label1->text(); }
  // Destroys the window (the next use makes it anew).
  void unloadWindow() override;
};

// Registers IPAT_D with the form registry and makes it the purchase's window.
void RegisterBettingForms();

}  // namespace bv
