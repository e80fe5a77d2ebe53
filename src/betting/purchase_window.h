#pragma once
// What the purchase and the deposit ask of the bet-purchase window IPAT_D: to be shown,
// to show a status line (Label1) and to be unloaded. The window library installs a
// provider; without one (core tests, no windows) nothing is shown.
#include <QString>
#include <functional>

namespace bv {

class PurchaseWindow {
 public:
  virtual ~PurchaseWindow() = default;
  virtual void showWindow() = 0;
  virtual void setStatus(const QString& text) = 0;
  virtual QString status() const = 0;
  virtual void unloadWindow() = 0;
};

namespace purchase_window {
// Loads the window (hidden) and gives its interface; nullptr: no window.
using Provider = std::function<PurchaseWindow*()>;
void setProvider(Provider provider);
// The loaded window, or nullptr when no provider is installed.
PurchaseWindow* load();
}  // namespace purchase_window

}  // namespace bv
