#include "intake/gui/download_window.h"

#include <QElapsedTimer>
#include <QTimer>
#include <optional>
#include <utility>

#include "intake/download_state.h"
#include "intake/download_window_hooks.h"
#include "intake/setup_download.h"
#include "platform/gui/work_input_guard.h"
#include "platform/pauser.h"
#include "kit/gui/form_registry.h"
#include "kit/gui/laid_out_size.h"
#include "kit/gui/main_window_link.h"
#include "kit/gui/on_screen.h"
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

// The download window changes at most once per frame (kFrameMs) while it is shown: the
// progress steps of a race's analysis come a few hundred microseconds apart and each would
// otherwise repaint the whole window. A step within the frame of the last change is kept and
// shown when the frame ends (with the next events), so the window always ends on its last
// step; a hidden window takes every step at once.
class View : public ProgressView {
 public:
  static constexpr int kFrameMs = 16;

  void moveToTwips(int top, int left) override { MoveOnScreen(&downloadWindow(), QPoint(px(left), px(top))); }
  void showState(const ProgressState& state) override {
    RP9000& w = downloadWindow();
    if (!w.isVisible() || frameDue()) {
      apply(w, state);
      return;
    }
    pending_ = state;
    if (!frameEnd_) {
      // Kept for the program's life, as the window itself.
      frameEnd_ = new QTimer;
      frameEnd_->setSingleShot(true);
      QObject::connect(frameEnd_, &QTimer::timeout, [this] {
        if (auto* loaded = qobject_cast<RP9000*>(forms::loaded(QStringLiteral("RP9000"))))
          showPending(*loaded);
      });
    }
    if (!frameEnd_->isActive())
      frameEnd_->start(static_cast<int>(qMax<qint64>(1, kFrameMs - frameStart_.elapsed())));
  }
  // Shows the window and lets pending events run. A window that appears shows its last step
  // and is painted at once when a frame is due.
  void present() override {
    RP9000& w = downloadWindow();
    const bool appearing = !w.isVisible();
    if (appearing) showPending(w);
    w.show();
    if (appearing && frameDue()) {
      w.repaint();
      frameStart_.start();
    }
    pauser::pumpEvents();
  }
  void clearTopmost() override {
    ClearWindowTopmost(&downloadWindow());
    if (const MainWindowLink* main = mainWindowLink(); main && main->keepOnTop())
      SetWindowTopmost(main->window);
  }
  void hide() override {
    if (auto* w = qobject_cast<RP9000*>(forms::loaded(QStringLiteral("RP9000")))) {
      w->hide();
      showPending(*w);
    }
    download::KeepFollowingSetup();
  }

 private:
  bool frameDue() const { return !frameStart_.isValid() || frameStart_.elapsed() >= kFrameMs; }
  void apply(RP9000& w, const ProgressState& state) {
    pending_.reset();
    if (frameEnd_) frameEnd_->stop();
    w.showState(state);
    if (w.isVisible()) frameStart_.start();
  }
  void showPending(RP9000& w) {
    if (pending_) apply(w, *std::exchange(pending_, std::nullopt));
  }

  QElapsedTimer frameStart_;
  QTimer* frameEnd_ = nullptr;
  std::optional<ProgressState> pending_;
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
  LayOutAt(this, QSize(px(5400), px(1890)));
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
  ServeRunningWork(Cancel);  // clicked while the download it stops runs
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
