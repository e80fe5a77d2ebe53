/*
 * Builds the DATA_K window from fixed twip positions and fills its two calendar lists once, from
 * the schedule seen on today's date. Both folder trees share one folder-only file system model
 * that loads in the background. A zero-delay timer keeps the program folder centred in each tree
 * until the user first presses, types or scrolls in that tree. A change of Dir1's current folder
 * refills the hidden File1 and R_List from that folder's "*.data" files. The buttons route by
 * index to Co_M_Click.
 */
#include "data_management/gui/data_management_window.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QScreen>
#include <QScrollBar>
#include <algorithm>

#include "data_management/data_lists.h"
#include "platform/app_paths.h"
#include "platform/clock.h"
#include "platform/messages.h"
#include "kit/gui/frame_title_fitting.h"
#include "kit/gui/form_registry.h"
#include "kit/gui/laid_out_size.h"
#include "kit/gui/on_screen.h"
#include "kit/gui/twips.h"
#include "run/run_tables.h"

namespace bv {

namespace {

// Sizes are in twips; px and placeTwips turn them into pixels.
constexpr int kWindowWidth = 13800;  // twips
constexpr int kWindowHeight = 9000;  // twips
constexpr int kButtonLeft = 10200;
constexpr int kButtonWidth = 3420;
constexpr int kButtonHeight = 600;

QGroupBox* frame(QWidget* parent, int index, const QString& caption, int left, int top, int width,
                 int height) {
  auto* f = new QGroupBox(caption, parent);
  f->setObjectName(QStringLiteral("Frame1_%1").arg(index));
  placeTwips(f, left, top, width, height);
  return f;
}

QListWidget* list(QWidget* parent, const char* name) {
  auto* l = new QListWidget(parent);
  l->setObjectName(QString::fromLatin1(name));
  return l;
}

QTreeView* folderTree(QWidget* parent, const char* name, QFileSystemModel* model) {
  auto* tree = new QTreeView(parent);
  tree->setObjectName(QString::fromLatin1(name));
  tree->setModel(model);
  // Column 0 holds the name. The model's other columns are hidden, and the name column is sized to
  // its contents so that long names get a horizontal scroll bar.
  for (int column = 1; column < model->columnCount(); ++column) tree->hideColumn(column);
  tree->header()->hide();
  tree->header()->setStretchLastSection(false);
  tree->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  return tree;
}

// Brings the tree's current folder into view, in the middle of the rows, scrolled no further
// right than its name needs: the names above it stay readable from their first letter.
void showFromTheLeft(QTreeView* tree) {
  tree->scrollTo(tree->currentIndex(), QAbstractItemView::PositionAtCenter);
  QScrollBar* across = tree->horizontalScrollBar();
  const QRect item = tree->visualRect(tree->currentIndex());
  // For example, with the bar at 0, a row starting at 200, a name 80 wide and an indentation of
  // 20, nameEnd is 300; in a viewport 250 wide the bar moves to 50, and a name that fits leaves it
  // at 0.
  const int nameEnd = across->value() + item.left() +
                      tree->fontMetrics().horizontalAdvance(tree->currentIndex().data().toString()) +
                      tree->indentation();
  across->setValue(std::max(0, nameEnd - tree->viewport()->width()));
}

void fill(QListWidget* list, const QStringList& lines) {
  // Clearing first makes each refill replace the old rows instead of adding to them.
  list->clear();
  list->addItems(lines);
}

}  // namespace

DATA_K::DATA_K(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("DATA_K"));
  // Each close destroys this instance of the window.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("BrevantⅡ　データ管理ウインドウ"));
  UseDesignFont(this);
  LayOutAt(this, QSize(px(kWindowWidth), px(kWindowHeight)));

  Frame1.add(0, frame(this, 0, QStringLiteral("現存データリスト"), 120, 120, 3600, 4680));
  T_List = list(Frame1(0), "T_List");
  placeTwips(T_List, 120, 300, 3360, 4260);

  Frame1.add(3, frame(this, 3, QStringLiteral("年間データリスト"), 3840, 120, 6240, 4680));
  N_List = list(Frame1(3), "N_List");
  placeTwips(N_List, 120, 300, 6000, 4260);

  folders_ = new QFileSystemModel(this);
  // Only folders and drives are listed, never files, so neither tree shows the day files
  // themselves.
  folders_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
  folders_->setRootPath(QDir::rootPath());

  Frame1.add(1, frame(this, 1, QStringLiteral("データ保存・読み込み場所"), 120, 4920, 6600, 3960));
  Dir1 = folderTree(Frame1(1), "Dir1", folders_);
  placeTwips(Dir1, 120, 300, 3480, 3540);
  R_List = list(Frame1(1), "R_List");
  placeTwips(R_List, 3720, 300, 2760, 3540);
  File1 = list(this, "File1");
  File1->hide();

  Frame1.add(2, frame(this, 2, QStringLiteral("データリスト"), 6840, 4920, 3240, 3960));
  Dir2 = folderTree(Frame1(2), "Dir2", folders_);
  placeTwips(Dir2, 120, 300, 3000, 3540);

  const QStringList captions = {QStringLiteral("選択したデータを削除する"),
                                QStringLiteral("データを読み込んで登録する"),
                                QStringLiteral("年間データを外部から読み込む"),
                                QStringLiteral("データの信頼性を調査する"),
                                QStringLiteral("データ管理を終了する"),
                                QStringLiteral("データのバックアップを保存する"),
                                QString(),
                                QStringLiteral("選択した日をリストから削除する")};
  // Index 6 has no caption and gets no button. Each button takes the next 720-twip row: 5 at 240,
  // 7 at 960, up to 3 at 3840. Button 4 is pinned to the bottom at 9000 - 120 - 600 = 8280.
  const int order[] = {5, 7, 0, 1, 2, 3, 4};  // top to bottom
  int top = 240;
  for (int index : order) {
    auto* b = new QPushButton(captions[index], this);
    b->setObjectName(QStringLiteral("Co_M_%1").arg(index));
    placeTwips(b, kButtonLeft, index == 4 ? kWindowHeight - 120 - kButtonHeight : top, kButtonWidth,
               kButtonHeight);
    top += kButtonHeight + 120;
    Co_M.add(index, b);
    connect(b, &QPushButton::clicked, this, [this, index] { Co_M_Click(index); });
  }

  // Both trees open at the program folder; the browsing place changes only by the user's
  // choice, so R_List stays empty until then.
  const QString homePath = paths::appFolder();
  const QModelIndex home = folders_->index(homePath);
  for (QTreeView* tree : {Dir1, Dir2}) {
    // Each ancestor is expanded so that the program folder's row can be shown.
    for (QModelIndex up = home.parent(); up.isValid(); up = up.parent()) tree->expand(up);
    tree->setCurrentIndex(home);
  }
  // The folders are read in the background and sorted as they come, which moves the
  // program folder down its tree: a tree keeps it in view until the user first uses that
  // tree.
  following_ = {Dir1, Dir2};
  for (QTreeView* tree : following_) {
    tree->installEventFilter(this);
    // Mouse presses and wheel turns reach the viewport, while key presses reach the tree itself,
    // so both are watched.
    tree->viewport()->installEventFilter(this);
  }
  scrollHome_.setSingleShot(true);
  // A zero-delay single shot that every rowsInserted or layoutChanged restarts: a burst of folder
  // loads gives one scroll once control returns to the event loop.
  scrollHome_.setInterval(0);
  connect(&scrollHome_, &QTimer::timeout, this, [this] {
    for (QTreeView* tree : following_) showFromTheLeft(tree);
  });
  connect(folders_, &QAbstractItemModel::rowsInserted, &scrollHome_, qOverload<>(&QTimer::start));
  connect(folders_, &QAbstractItemModel::layoutChanged, &scrollHome_, qOverload<>(&QTimer::start));
  // Connected only after both trees were set to the program folder, so that this first choice
  // fills neither File1 nor R_List.
  connect(Dir1->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this] { Dir1_Change(); });

  if (const QScreen* screen = QGuiApplication::primaryScreen()) MoveToMiddleOf(this, screen->availableGeometry());
  FitFrameTitlesWhenShown(this);
  // Runs last, once every list exists.
  Form_Load();
}

// An invalid current index gives an empty path, for which DayFileNamesIn returns no names.
QString DATA_K::dir1Path() const { return folders_->filePath(Dir1->currentIndex()); }

void DATA_K::setDir1Path(const QString& folder) {
  const QModelIndex index = folders_->index(folder);
  if (index.isValid()) Dir1->setCurrentIndex(index);
}

void DATA_K::Form_Load() {
  const DataManagementLists lists = BuildDataManagementLists(runTables().schedule, clock::today());
  fill(T_List, lists.existingData);
  fill(N_List, lists.yearlyData);
}

void DATA_K::Dir1_Change() {
  const QStringList names = DayFileNamesIn(dir1Path());
  // File1 keeps the raw file names and R_List their date lines in the same order, so row i of each
  // list is the same file.
  fill(File1, names);
  fill(R_List, FolderDataLines(names));
}

void DATA_K::Co_M_Click(int index) {
  switch (index) {
    // Only buttons 4, 5 and 7 act here; buttons 0 to 3 fall to the default and do nothing.
    case 4:
      close();
      break;
    case 5:
      messages::show(QDir::toNativeSeparators(dir1Path()) +
                     QStringLiteral("に選択された日のデータを保存します。"));
      break;
    case 7:
      messages::show(QStringLiteral("年間データから選択された日のデータ表示を削除します。"));
      break;
    default:
      break;
  }
}

bool DATA_K::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::KeyPress:
    case QEvent::Wheel:
      // The first press, key or wheel turn in a tree or its viewport stops that tree following the
      // program folder. The event is still passed on to the tree.
      following_.removeIf(
          [watched](QTreeView* tree) { return tree == watched || tree->viewport() == watched; });
      break;
    default:
      break;
  }
  return QWidget::eventFilter(watched, event);
}

void DATA_K::closeEvent(QCloseEvent* event) {
  // RP1010 is shown again only when it is loaded.
  if (QWidget* main = forms::loaded(QStringLiteral("RP1010"))) main->show();
  QWidget::closeEvent(event);
}

void RegisterDataManagementForms() {
  // The check keeps a second call from registering DATA_K again.
  if (!forms::isRegistered(QStringLiteral("DATA_K")))
    forms::registerForm(QStringLiteral("DATA_K"), [] { return new DATA_K; });
}

}  // namespace bv
