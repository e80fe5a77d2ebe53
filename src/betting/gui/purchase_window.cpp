#include "betting/gui/purchase_window.h"

#include "shell/gui/form_registry.h"
#include "shell/gui/twips.h"

namespace bv {

namespace {
const QString kName = QStringLiteral("IPAT_D");
constexpr int kWidth = 6015;
constexpr int kClosedHeight = 840;
}  // namespace

IPAT_D::IPAT_D(QWidget* parent) : QWidget(parent) {
  setObjectName(kName);
  setWindowTitle(QStringLiteral("B-Pat Tool ver1.1"));
  Label1 = new QLabel(this);
  Label1->setObjectName(QStringLiteral("Label1"));
  placeTwips(Label1, 120, 120, kWidth - 240, 360);
  resize(px(kWidth), px(kClosedHeight));
}

void IPAT_D::showWindow() {
  show();
  raise();
}

void IPAT_D::unloadWindow() { forms::unload(kName); }

void RegisterBettingForms() {
  forms::registerForm(kName, [] { return new IPAT_D; });
  purchase_window::setProvider([]() -> PurchaseWindow* { return forms::loadAs<IPAT_D>(kName); });
}

}  // namespace bv
