/*
 * IPAT_D is a single widget, laid out in twips, that serves two uses. showWindow presents it as a
 * one-line purchase status window at the screen's foot, and showDepositDialog presents it as the
 * centred deposit dialog. setHeight keeps the height designed for the current use, and
 * fitStatusLine adds the extra height a wrapped status line needs, so every height change goes
 * through setHeight. RegisterBettingForms wires the automatic runner's ticket buyer and deposit to
 * the purchase and deposit procedures. It also registers the form and makes the purchase window
 * provider load it through the form registry.
 */
#include "betting/gui/purchase_window.h"

#include <QDesktopServices>
#include <QUrl>

#include "betting/betting_settings.h"
#include "autorun/runner_services.h"
#include "betting/deposit.h"
#include "handover/ticket_orders.h"
#include "betting/vote_purchase.h"
#include "kit/gui/docking.h"
#include "kit/gui/form_registry.h"
#include "kit/gui/key_press_filter.h"
#include "kit/gui/laid_out_size.h"
#include "kit/gui/on_screen.h"
#include "kit/gui/text_selection.h"
#include "kit/gui/twips.h"

namespace bv {

namespace {
const QString kName = QStringLiteral("IPAT_D");
// Designed sizes are in twips; px converts them to pixels before layout.
constexpr int kWidth = 6015;
constexpr int kClosedHeight = 840;
constexpr int kStatusLineHeight = 390;  // Label1 and the margin under it
constexpr int kDialogHeight = 2355;
constexpr int kLabel1Height = 300;
}  // namespace

IPAT_D::IPAT_D(QWidget* parent) : QWidget(parent) {
  setObjectName(kName);
  setWindowTitle(QStringLiteral("B-Pat Tool ver1.1"));
  Label1 = new QLabel(this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setWordWrap(true);
  // The status line leaves a 120-twip margin on each side of the 6015-twip width.
  placeTwips(Label1, 120, 60, kWidth - 240, kLabel1Height);

  const QString labels[] = {QStringLiteral("JRAに入金する金額を指定して下さい。"),
                            QStringLiteral("※JRAに入金させる口座の残高に注意して入金を行って下さい。"),
                            QStringLiteral("円")};
  const int labelPlaces[][4] = {{120, 390, 5775, 300}, {120, 1110, 5775, 300}, {2580, 750, 300, 300}};
  for (int i = 0; i < 3; ++i) {
    auto* label = new QLabel(labels[i], this);
    label->setObjectName(QStringLiteral("Label2_%1").arg(i));
    placeTwips(label, labelPlaces[i][0], labelPlaces[i][1], labelPlaces[i][2], labelPlaces[i][3]);
    Label2.add(i, label);
  }
  // Label2(1), the warning about the bank balance, is the one shown in red.
  Label2(1)->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));

  KT = new QLineEdit(QStringLiteral("0"), this);
  KT->setObjectName(QStringLiteral("KT"));
  KT->setAlignment(Qt::AlignRight);
  placeTwips(KT, 120, 720, 2400, 330);
  InstallNumericKeyFilter(KT);
  SelectWholeTextOnFocus(KT);  // typing replaces the "0" instead of adding to it

  const QString captions[] = {QStringLiteral("入金を行う"), QStringLiteral("入金を中止する"),
                              QStringLiteral("IPAT投票　ログイン ホームページ")};
  const int buttonPlaces[][4] = {{3000, 705, 1395, 360}, {4500, 705, 1395, 360}, {120, 1440, 5775, 360}};
  for (int i = 0; i < 3; ++i) {
    auto* button = new QPushButton(captions[i], this);
    button->setObjectName(QStringLiteral("NSet_%1").arg(i));
    placeTwips(button, buttonPlaces[i][0], buttonPlaces[i][1], buttonPlaces[i][2], buttonPlaces[i][3]);
    // Each button captures its own index; clicks reach the member NSet_Click, which handles the
    // home page button itself.
    connect(button, &QPushButton::clicked, this, [this, i] { NSet_Click(i); });
    NSet.add(i, button);
  }
  // The window starts at its closed height until a use sets its own.
  setHeight(px(kClosedHeight));
}

void IPAT_D::setHeight(int pixels) {
  // The designed height is kept so that fitStatusLine can apply it again with new growth.
  height_ = pixels;
  LayOutAt(this, QSize(px(kWidth), pixels + statusGrowth_));
  if (atScreenFoot_ && isVisible()) PlaceAtScreenFoot(this);
}

void IPAT_D::setStatus(const QString& text) {
  Label1->setText(text);
  fitStatusLine();
}

void IPAT_D::fitStatusLine() {
  // Growth is the wrapped text's height minus the designed 300 twips, never below zero; if px(300)
  // were 20 and the text needed 52, growth would be 32.
  const int growth = std::max(0, Label1->heightForWidth(Label1->width()) - px(kLabel1Height));
  if (growth == statusGrowth_) return;
  // Controls move by the change, not the total, so when growth drops from 32 to 16 each one moves
  // up by 16.
  const int by = growth - statusGrowth_;
  statusGrowth_ = growth;
  Label1->resize(Label1->width(), px(kLabel1Height) + growth);
  for (QWidget* control : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (control != Label1) control->move(control->x(), control->y() + by);
  // Applying the height again lets the window take the new growth.
  setHeight(height_);
}

void IPAT_D::showWindow() {
  // A purchase's window shows its status line alone, at the foot of the screen, clear of the
  // windows docked under the main window (the runner's grids among them).
  if (!isVisible()) {
    atScreenFoot_ = true;
    setHeight(px(kStatusLineHeight));
    PlaceAtScreenFoot(this);
  }
  show();
  raise();
}

void IPAT_D::showDepositDialog(const QString& status, bool depositEnabled) {
  // Cleared first so that setHeight, called by setStatus, does not send the dialog to the screen's
  // foot.
  atScreenFoot_ = false;
  setStatus(status);
  NSet(0)->setEnabled(depositEnabled);
  show();
  // The dialog's designed height, keeping its width; the frame goes around it.
  setHeight(px(kDialogHeight));
  // The dialog is centred only when its screen area is known.
  if (const QRect screen = ScreenAreaOf(this); !screen.isEmpty()) MoveToMiddleOf(this, screen);
  raise();
  activateWindow();
}

void IPAT_D::setButtonsEnabled(bool enabled) {
  // All three buttons are affected, the home page button included.
  for (QPushButton* b : NSet.controls()) b->setEnabled(enabled);
}

void IPAT_D::unloadWindow() { forms::unload(kName); }

void IPAT_D::NSet_Click(int index) {
  // Buttons 0 and 1 belong to the deposit procedure; only button 2 is handled here.
  if (index != 2) {
    bv::NSet_Click(index);
    return;
  }
  const QString home = BettingHomePage();
  // With no home page set nothing is opened, but the window still unloads.
  if (!home.isEmpty()) QDesktopServices::openUrl(QUrl(home));
  unloadWindow();
}

// The automatic runner buys a race's tickets through the purchase.
namespace {
PurchaseReport BuyRunnerTickets(const TicketOrders& in) {
  TicketOrderList o;
  // Entries are copied up to lastIndex and never beyond kMaxOrders; a negative lastIndex copies
  // none.
  for (int i = 0; i <= in.lastIndex && i < kMaxOrders; ++i) {
    o.OrderBetTypes[static_cast<size_t>(i)] = in.betTypes[static_cast<size_t>(i)];
    o.OrderRaceNumbers[static_cast<size_t>(i)] = in.raceNumbers[static_cast<size_t>(i)];
    o.OrderCombinations[static_cast<size_t>(i)] = in.combinations[static_cast<size_t>(i)];
    o.OrderAmounts[static_cast<size_t>(i)] = in.amounts[static_cast<size_t>(i)];
  }
  o.OrderLastIndex = in.lastIndex;
  o.OrderVenueCode = in.venueCode;
  o.OrderWeekday = in.weekday;
  o.OrderDateKey = in.dateKey;
  o.OrderLabel = in.label;
  o.Buyer = PurchaseBuyer::Runner;
  // BuyOrders leaves its result in purchaseResults(), which is read right after it returns.
  BuyOrders(o);
  const PurchaseResults& r = purchaseResults();
  // Each vote outcome maps to the runner's purchase outcome, and the report is passed along
  // unchanged.
  switch (r.Outcome) {
    case VoteOutcome::Bought: return {PurchaseOutcome::Bought, r.Report};
    case VoteOutcome::BoughtUnrecorded: return {PurchaseOutcome::Unrecorded, r.Report};
    case VoteOutcome::MayHaveBought: return {PurchaseOutcome::Uncertain, r.Report};
    case VoteOutcome::Busy: return {PurchaseOutcome::Busy, r.Report};
    case VoteOutcome::NotSent: return {PurchaseOutcome::NotSent, r.Report};
    case VoteOutcome::OverLimit:  // the service took nothing: a failed purchase
    case VoteOutcome::NotBought: break;
  }
  return {PurchaseOutcome::NotBought, r.Report};
}

}  // namespace

void RegisterBettingForms() {
  autorun::setTicketBuyer(BuyRunnerTickets);
  autorun::setDeposit([](const QString& amountYen) { IPAT_NyuKin(amountYen); });
  // The form is registered once; the runner's hooks and the provider are set again on every call.
  if (!forms::isRegistered(kName)) forms::registerForm(kName, [] { return new IPAT_D; });
  // Loading through the registry means a window that was unloaded is made anew on its next use.
  purchase_window::setProvider([]() -> PurchaseWindow* { return forms::loadAs<IPAT_D>(kName); });
}

}  // namespace bv
