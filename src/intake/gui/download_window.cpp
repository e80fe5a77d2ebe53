#include "intake/gui/download_window.h"

#include <QElapsedTimer>

#include "intake/download_state.h"
#include "intake/download_window_hooks.h"
#include "intake/setup_download.h"
#include "platform/pauser.h"
#include "kit/gui/form_registry.h"
#include "kit/gui/main_window_link.h"
#include "kit/gui/twips.h"
#include "kit/gui/window_topmost.h"
#include "run/run_state.h"

namespace bv {

namespace {

RP9000& downloadWindow() {
  if (!forms::isRegistered(QStringLiteral("RP9000")))
    forms::registerForm(QStringLiteral("RP9000"), [] { return new RP9000; });
  return *forms::loadAs<RP9000>(QStringLiteral("RP9000"));
}

class View : public ProgressView {
 public:
  void moveToTwips(int top, int left) override { downloadWindow().move(px(left), px(top)); }
  void showState(const ProgressState& state) override { downloadWindow().showState(state); }
  // Shows the window and lets pending events run. A download shows a step per record, so
  // the window is painted at once only when it has just appeared or a paint is due (at
  // most every 40 ms); the other steps are painted with the next one.
  void present() override {
    RP9000& w = downloadWindow();
    const bool appearing = !w.isVisible();
    w.show();
    if (appearing || !painted_.isValid() || painted_.elapsed() >= 40) {
      w.repaint();
      painted_.start();
    }
    pauser::pumpEvents();
  }
  void clearTopmost() override {
    ClearWindowTopmost(&downloadWindow());
    if (const MainWindowLink* main = mainWindowLink(); main && main->keepOnTop())
      SetWindowTopmost(main->window);
  }
  void hide() override {
    if (QWidget* w = forms::loaded(QStringLiteral("RP9000"))) w->hide();
    download::KeepFollowingSetup();
  }

 private:
  QElapsedTimer painted_;
};

class WindowHooks : public DownloadWindowHooks {
 public:
  void raiseMainWindowForMultiWindow() override {
    const MainWindowLink* main = mainWindowLink();
    if (main && (*main->Image1)(73)->isVisible()) SetWindowTopmost(main->window);
  }
  void setOptionsWindowVisible(bool visible) override {
    if (QWidget* options = forms::loaded(QStringLiteral("HzCom024"))) options->setVisible(visible);
  }
  void setCancelVisible(bool visible) override {
    if (runState().autoRunFlag) return;
    RP9000& w = downloadWindow();
    w.Cancel->setVisible(visible);
    if (visible) pauser::pumpEvents();
  }
};

}  // namespace

RP9000::RP9000(QWidget* parent) : QWidget(parent, Qt::Tool) {
  setObjectName(QStringLiteral("RP9000"));
  setWindowTitle(QStringLiteral("データ取得"));
  resize(px(5400), px(1890));
  ProgressBar = new QProgressBar(this);
  ProgressBar->setObjectName(QStringLiteral("ProgressBar"));
  ProgressBar->setTextVisible(false);
  Label2 = new QLabel(this);
  Label2->setObjectName(QStringLiteral("Label2"));
  Label2->setWordWrap(true);
  Label1 = new QLabel(this);
  Label1->setObjectName(QStringLiteral("Label1"));
  placeTwips(Label1, 120, 90, 5160, 270);
  placeTwips(Label2, 120, 390, 5160, 570);
  placeTwips(ProgressBar, 120, 1020, 5160, 300);
  Cancel = new QPushButton(QStringLiteral("キャンセル"), this);
  Cancel->setObjectName(QStringLiteral("Cancel"));
  placeTwips(Cancel, 3960, 1410, 1320, 360);
  Cancel->hide();
  connect(Cancel, &QPushButton::clicked, this, [] { download::requestCancel(); });
  showState(progress::state());
}

void RP9000::showState(const ProgressState& state) {
  Label1->setVisible(state.label1Visible);
  Label1->setText(state.label1);
  Label2->setText(state.label2);
  ProgressBar->setRange(0, state.barMax);
  ProgressBar->setValue(state.barValue);
}

ProgressView& DownloadWindowView() {
  static View view;
  static WindowHooks hooks;
  download::setWindowHooks(&hooks);
  return view;
}

}  // namespace bv
