#pragma once
// What the purchase and the deposit ask of the bet-purchase window IPAT_D: to be shown
// (as the small purchase window or as the deposit dialog), to show a status line
// (Label1), the deposit amount box KT, the dialog's buttons, and to be unloaded. The
// window library installs a provider; without one (core tests, no windows) nothing is
// shown.
#include <QString>
#include <functional>

namespace bv {

class PurchaseWindow {
 public:
  virtual ~PurchaseWindow() = default;
  virtual void showWindow() = 0;
  virtual void setStatus(const QString& text) = 0;
  virtual QString status() const = 0;
  // Shows the deposit dialog (2355 twips high) with its status line; the deposit button
  // NSet(0) enabled or not.
  virtual void showDepositDialog(const QString& status, bool depositEnabled) = 0;
  // The dialog's buttons (disabled while a deposit runs).
  virtual void setButtonsEnabled(bool enabled) = 0;
  virtual QString amountText() const = 0;
  virtual void setAmountText(const QString& text) = 0;
  // Closes the window (unloaded: the next use makes it anew, 840 twips high).
  virtual void unloadWindow() = 0;
};

namespace purchase_window {
// Loads the window (hidden) and gives its interface; nullptr: no window.
using Provider = std::function<PurchaseWindow*()>;
void setProvider(Provider provider);
// The window, loaded when it is not; nullptr when no provider is installed.
PurchaseWindow* load();
}  // namespace purchase_window

}  // namespace bv
