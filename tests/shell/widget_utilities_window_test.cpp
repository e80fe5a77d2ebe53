// The window helpers: the key filter of the entry boxes, selecting a box's text, the
// topmost band, the picture buttons' looks, frames titled when shown, the fitting of frame
// titles, the grids' cell painting, the side keys of a grid that marks no cell, and where a
// docked window rises to stay on the screen.
#include <QApplication>
#include <QDeadlineTimer>
#include <QComboBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QHelpEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QToolTip>
#include <QWheelEvent>
#include <functional>
#include <optional>

#include "kit/gui/frame_title_fitting.h"
#include "kit/gui/grid_cell_delegate.h"
#include "kit/gui/key_press_filter.h"
#include "kit/gui/on_screen.h"
#include "kit/gui/picture_button.h"
#include "kit/gui/text_selection.h"
#include "kit/gui/titled_frame.h"
#include "kit/gui/twips.h"
#include "kit/gui/unmarked_grid.h"
#include "kit/gui/whole_text.h"
#include "kit/gui/window_topmost.h"
#include "shell_window_fixture.h"
#include "kit/gui/window_frame.h"
#include "support/grid_keys.h"
#include "support/legible_windows.h"
#include "support/user_input.h"

using namespace bv;

namespace {

void type(QWidget* box, int key, const QString& text, Qt::KeyboardModifiers mods = Qt::NoModifier) {
  QKeyEvent press(QEvent::KeyPress, key, mods, text);
  QApplication::sendEvent(box, &press);
  QKeyEvent release(QEvent::KeyRelease, key, mods, text);
  QApplication::sendEvent(box, &release);
}

void commit(QWidget* box, const QString& text) {
  QInputMethodEvent event;
  event.setCommitString(text);
  QApplication::sendEvent(box, &event);
}

}  // namespace

TEST(KeyPressFilter, NumericBoxTakesDigitsAndBackspaceOnly) {
  QLineEdit box;
  box.setAttribute(Qt::WA_InputMethodEnabled);
  InstallNumericKeyFilter(&box);
  for (const char* c : {"1", "a", "-", ".", "0", " ", "9"})
    type(&box, QKeySequence::fromString(QString::fromLatin1(c))[0].key(), QString::fromLatin1(c));
  type(&box, Qt::Key_Return, QStringLiteral("\r"));
  EXPECT_EQ(box.text(), QStringLiteral("109"));
  type(&box, Qt::Key_Backspace, QStringLiteral("\b"));
  EXPECT_EQ(box.text(), QStringLiteral("10"));
  type(&box, 0, QStringLiteral("０"));
  type(&box, 0, QStringLiteral("あ"));
  commit(&box, QStringLiteral("１2ア3"));  // what an input method commits is filtered too
  EXPECT_EQ(box.text(), QStringLiteral("1023"));
  // Keys that type nothing pass: the cursor moves.
  type(&box, Qt::Key_Home, QString());
  EXPECT_EQ(box.cursorPosition(), 0);
}

TEST(KeyPressFilter, MasksChooseTheClasses) {
  QLineEdit box;
  InstallKeyPressFilter(&box, QStringLiteral("1"), QStringLiteral("00001"));
  type(&box, Qt::Key_1, QStringLiteral("1"));
  type(&box, 0, QStringLiteral("ヲ"));
  type(&box, 0, QStringLiteral("ヴ"));
  EXPECT_EQ(box.text(), QStringLiteral("ヲ"));
}

TEST(SelectAllText, TextAndComboBoxesOnly) {
  QLineEdit line(QStringLiteral("12345"));
  line.setCursorPosition(2);
  EXPECT_TRUE(SelectAllText(&line));
  EXPECT_EQ(line.selectedText(), QStringLiteral("12345"));
  QLineEdit empty;
  EXPECT_TRUE(SelectAllText(&empty));
  EXPECT_TRUE(empty.selectedText().isEmpty());
  QComboBox combo;
  combo.setEditable(true);
  combo.setEditText(QStringLiteral("10000"));
  EXPECT_TRUE(SelectAllText(&combo));
  EXPECT_EQ(combo.lineEdit()->selectedText(), QStringLiteral("10000"));
  QLabel label(QStringLiteral("abc"));
  EXPECT_FALSE(SelectAllText(&label));
  EXPECT_EQ(label.text(), QStringLiteral("abc"));
}

TEST(WindowTopmost, ChangesTheBandWithoutMovingOrHiding) {
  QWidget shown;
  shown.setGeometry(40, 50, 300, 200);
  shown.show();
  const QRect before = shown.geometry();
  SetWindowTopmost(&shown);
  EXPECT_TRUE(IsWindowTopmost(&shown));
  EXPECT_TRUE(shown.isVisible());
  EXPECT_EQ(shown.geometry(), before);
  ClearWindowTopmost(&shown);
  EXPECT_FALSE(IsWindowTopmost(&shown));
  EXPECT_TRUE(shown.isVisible());
  EXPECT_EQ(shown.geometry(), before);
  QWidget hidden;
  SetWindowTopmost(&hidden);
  EXPECT_TRUE(IsWindowTopmost(&hidden));
  EXPECT_FALSE(hidden.isVisible());
}

// A frame whose control stands close under its top edge, on the title, is fitted when its
// window is first shown: the title's font shrinks until the control is clear of it, and
// the control keeps the frame's font. A window never shown is left as built.
TEST(FrameTitleFitting, TitlesAreFittedWhenTheWindowIsFirstShown) {
  QWidget window;
  window.resize(300, 200);
  UseDesignFont(&window, 20);
  auto* frame = new QGroupBox(QStringLiteral("メインメニュー"), &window);
  frame->setGeometry(0, 0, 300, 200);
  auto* control = new QLabel(QStringLiteral("x"), frame);
  control->setGeometry(4, 14, 200, 20);
  ASSERT_FALSE(ControlsOnFrameTitle(frame).isEmpty());

  FitFrameTitlesWhenShown(&window);
  EXPECT_EQ(frame->font().pixelSize(), 20);
  EXPECT_FALSE(ControlsOnFrameTitle(frame).isEmpty());

  window.show();
  EXPECT_LT(frame->font().pixelSize(), 20);
  EXPECT_TRUE(ControlsOnFrameTitle(frame).isEmpty());
  EXPECT_EQ(control->font().pixelSize(), 20);
}

// A frame made with a title takes it when it is shown, or when its window is first shown
// and fitted while the frame is hidden; until then it has none, so a window never shown
// measures no title. A title set on the frame before that wins.
TEST(TitledFrame, TakesItsTitleWhenItOrItsWindowIsFirstShown) {
  QWidget fitted;
  fitted.resize(300, 200);
  auto* shown = new TitledFrame(QStringLiteral("日程表"), &fitted);
  auto* hidden = new TitledFrame(QStringLiteral("表示方法"), &fitted);
  hidden->hide();
  auto* retitled = new TitledFrame(QStringLiteral("コースセレクト"), &fitted);
  retitled->setTitle(QStringLiteral("枠連"));
  FitFrameTitlesWhenShown(&fitted);
  EXPECT_TRUE(shown->title().isEmpty());
  EXPECT_TRUE(hidden->title().isEmpty());

  fitted.show();
  EXPECT_EQ(shown->title(), QStringLiteral("日程表"));
  EXPECT_EQ(hidden->title(), QStringLiteral("表示方法"));
  EXPECT_EQ(retitled->title(), QStringLiteral("枠連"));

  QWidget plain;  // no fitting: the frame's own first show
  auto* frame = new TitledFrame(QStringLiteral("メインメニュー"), &plain);
  frame->hide();
  plain.show();
  EXPECT_TRUE(frame->title().isEmpty());
  frame->show();
  EXPECT_EQ(frame->title(), QStringLiteral("メインメニュー"));
}

// Each look of a picture button draws its back, its one-pixel border and its text in its
// own colours, enabled or not.
TEST(PictureButtonLooks, BackBorderAndTextColours) {
  using Look = PictureButton::Look;
  const QColor given(0x1e, 0x64, 0xc8);
  struct Case {
    Look look;
    QColor text, back, border;  // border invalid: none
  } cases[] = {
      {Look::Grey, QColor(0x50, 0x50, 0x50), QColor(0xc8, 0xc8, 0xc8), QColor(0x90, 0x90, 0x90)},
      {Look::Text, given, QColor(0xdc, 0xdc, 0xdc), given},
      {Look::Filled, Qt::white, given, QColor(0x30, 0x30, 0x30)},
      {Look::Dark, QColor(0xa0, 0xa0, 0xa0), QColor(0x38, 0x38, 0x38), QColor(0x20, 0x20, 0x20)},
      {Look::Lit, QColor(0x20, 0x20, 0x20), QColor(0xff, 0xd2, 0x4a), QColor(0x80, 0x60, 0x00)},
      {Look::Button, given, QColor(0xf0, 0xea, 0xd8), QColor(0x7a, 0x60, 0x20)},
      {Look::Panel, QColor(), QColor(0x2a, 0x2a, 0x2a), QColor()},
  };
  for (const Case& c : cases) {
    QWidget window;
    PictureButton button(1, QString(), c.look, given, &window);
    button.setGeometry(0, 0, 40, 20);
    const QImage picture = button.grab().toImage();
    const int look = static_cast<int>(c.look);
    EXPECT_EQ(QColor(picture.pixel(0, 0)), c.border.isValid() ? c.border : c.back) << look;
    EXPECT_EQ(QColor(picture.pixel(39, 19)), c.border.isValid() ? c.border : c.back) << look;
    EXPECT_EQ(QColor(picture.pixel(20, 10)), c.back) << look;
    if (!c.text.isValid()) continue;
    button.setEnabled(false);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Disabled})
      EXPECT_EQ(button.palette().color(group, QPalette::WindowText), c.text) << look;
  }
}

namespace {

// Counts the cells the style is asked to draw with their text.
class TextCellCount : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;
  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override {
    if (element == CE_ItemViewItem) {
      const auto* item = qstyleoption_cast<const QStyleOptionViewItem*>(option);
      if (item && !item->text.isEmpty()) ++withText;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
  }
  mutable int withText = 0;
};

}  // namespace

// The grids' delegate draws every cell whose text fits exactly as the style's own delegate
// does: texts of every alignment and colour, headings, the current cell, a disabled grid,
// with and without a style sheet on the grid. A text of several lines that fits, icons and
// check boxes are left to the style (and only those).
TEST(GridCellDelegate, PaintsCellsAsTheStyleDoes) {
  struct Cell {
    QString text;
    Qt::Alignment alignment;
    QColor fore, back;
  };
  const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
  const std::vector<Cell> cells = {
      {QStringLiteral("スターバロン"), left, {}, {}},
      {QStringLiteral("12.3"), Qt::AlignCenter, {}, {}},
      {QStringLiteral("480Kg"), Qt::AlignRight | Qt::AlignVCenter, {}, {}},
      {QStringLiteral("-10kg"), Qt::AlignCenter, Qt::red, QColor(255, 255, 192)},
      {QStringLiteral("枠"), Qt::AlignCenter, Qt::white, QColor(128, 64, 0)},
      {QStringLiteral("A 1"), Qt::AlignLeft | Qt::AlignTop, {}, {}},
      {QStringLiteral("7.5"), Qt::AlignRight | Qt::AlignBottom, {}, QColor(200, 230, 255)},
      {QString(), left, {}, QColor(0, 128, 0)},
      {QStringLiteral("上\n下"), Qt::AlignCenter, {}, {}},  // two lines
  };
  const int toStyle = 1;  // the two-line cell
  for (const bool styleSheet : {false, true}) {
    for (const bool enabled : {true, false}) {
      QImage pictures[2];
      int texts[2] = {0, 0};
      for (int own = 0; own < 2; ++own) {
        QWidget window;
        TextCellCount style;
        QTableWidget grid(4, 4, &window);
        grid.setStyle(&style);
        if (styleSheet)
          grid.setStyleSheet(QStringLiteral("QTableView { font-size: 10px; } QTableView::item { padding: 0px; }"));
        if (own) grid.setItemDelegate(new GridCellDelegate(&grid));
        grid.setGeometry(0, 0, 400, 120);
        for (int c = 0; c < 4; ++c) grid.setColumnWidth(c, 90);
        for (int r = 0; r < 4; ++r) grid.setRowHeight(r, r == 2 ? 40 : 20);  // the two lines in row 2
        for (size_t i = 0; i < cells.size(); ++i) {
          auto* item = new QTableWidgetItem(cells[i].text);
          item->setTextAlignment(cells[i].alignment);
          if (cells[i].fore.isValid()) item->setForeground(cells[i].fore);
          if (cells[i].back.isValid()) item->setBackground(cells[i].back);
          grid.setItem(static_cast<int>(i) / 4, static_cast<int>(i) % 4, item);
        }
        auto* icon = new QTableWidgetItem(QStringLiteral("1"));
        QPixmap dot(8, 8);
        dot.fill(Qt::blue);
        icon->setIcon(QIcon(dot));
        grid.setItem(3, 1, icon);
        auto* check = new QTableWidgetItem(QStringLiteral("2"));
        check->setCheckState(Qt::Checked);
        grid.setItem(3, 2, check);
        grid.setCurrentCell(0, 1);
        grid.setEnabled(enabled);
        window.show();
        grid.setFocus();
        style.withText = 0;
        pictures[own] = grid.viewport()->grab().toImage();
        texts[own] = style.withText;
      }
      const QString variant = QStringLiteral("style sheet %1, enabled %2").arg(styleSheet).arg(enabled);
      EXPECT_TRUE(pictures[0] == pictures[1]) << variant.toStdString();
      EXPECT_EQ(texts[0], static_cast<int>(cells.size()) - 1 + 2) << variant.toStdString();
      EXPECT_EQ(texts[1], toStyle + 2) << variant.toStdString();
    }
  }
}

namespace {

// A grid of one cell holding `text`, drawn by the grids' cell delegate in a 12-pixel font.
struct DelegateGrid {
  DelegateGrid(const QString& text, int columnWidth, int rowHeight = 0,
               std::optional<Qt::Alignment> alignment = std::nullopt) {
    QFont font = grid.font();
    font.setPixelSize(12);
    grid.setFont(font);
    grid.setItemDelegate(new GridCellDelegate(&grid));
    grid.setGeometry(0, 0, 300, 60);
    grid.setColumnWidth(0, columnWidth);
    if (rowHeight > 0) grid.setRowHeight(0, rowHeight);
    auto* item = new QTableWidgetItem(text);
    if (alignment) item->setTextAlignment(*alignment);
    grid.setItem(0, 0, item);
    window.show();
  }
  // What the delegate drew of the cell: one text, else nothing.
  std::optional<GridCellDelegate::PaintedText> paint() {
    QList<GridCellDelegate::PaintedText> painted;
    GridCellDelegate::recordPaintedTexts(&painted);
    grid.viewport()->grab();
    GridCellDelegate::recordPaintedTexts(nullptr);
    if (painted.size() != 1) return std::nullopt;
    return painted.front();
  }

  QWidget window;
  QTableWidget grid{1, 1, &window};
};

}  // namespace

// A text too wide for its cell is drawn whole in the largest smaller font that fits, not
// below the legible size; one too wide even then shows its stand-in, a number "#" marks and
// any other text its head and "…", and its whole text in the cell's tooltip.
TEST(GridCellDelegate, TooWideTextsShrinkToTheLegibleSizeElseShowTheirStandIn) {
  struct Case {
    QString text;
    int columnWidth;
    bool whole;     // drawn as it is
    bool smaller;   // in a font smaller than the grid's
    QChar standIn;  // the stand-in's last character when not whole
  };
  const Case cases[] = {
      {QStringLiteral("164.1"), 60, true, false, {}},
      {QStringLiteral("中京12R"), 46, true, true, {}},
      {QStringLiteral("17-18:9999.9:9999900"), 125, true, true, {}},
      {QStringLiteral("1.234567E+08"), 30, false, false, QLatin1Char('#')},
      {QStringLiteral("ヒシカゼスマートウインドクイーンダイヤ"), 60, false, false, QChar(0x2026)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.toStdString());
    DelegateGrid g(c.text, c.columnWidth);
    const QTableWidget& grid = g.grid;
    const std::optional<GridCellDelegate::PaintedText> painted = g.paint();
    ASSERT_TRUE(painted);
    const GridCellDelegate::PaintedText& p = *painted;
    EXPECT_GE(QFontInfo(p.font).pixelSize(), kLegiblePixelSize);
    EXPECT_LE(QFontMetrics(p.font).horizontalAdvance(p.text), p.room.width());
    EXPECT_EQ(p.text == c.text, c.whole) << p.text.toStdString();
    EXPECT_EQ(QFontInfo(p.font).pixelSize() < 12, c.smaller || !c.whole);
    if (!c.whole) {
      EXPECT_EQ(p.text.back(), c.standIn) << p.text.toStdString();
      const QRect cell = grid.visualItemRect(grid.item(0, 0));
      QHelpEvent tip(QEvent::ToolTip, cell.center(), grid.viewport()->mapToGlobal(cell.center()));
      QApplication::sendEvent(grid.viewport(), &tip);
      EXPECT_EQ(QToolTip::text(), c.text);
      QToolTip::hideText();
    }
  }
}

// A text of several lines (a dead heat's two pairs) is drawn whole in the largest font, down
// to the legible size, in which its lines stand in its cell's width and height as the style
// lays them out; at the legible size a line too wide shows its stand-in, and the cell's
// tooltip holds the whole text.
TEST(GridCellDelegate, LinesShrinkToStandInTheirCellElseShowTheirStandIns) {
  struct Case {
    QString text;
    int columnWidth, rowHeight;
    bool whole;    // drawn as it is
    bool smaller;  // in a font smaller than the grid's
  };
  const QString twoPairs = QStringLiteral("03-17:8448470/\n06-17:9879830");
  const Case cases[] = {
      {QStringLiteral("02:250 /\n12:200"), 90, 40, true, false},
      {QStringLiteral("02:250 /\n12:200"), 90, 24, true, true},  // too tall in the grid's font
      {twoPairs, 81, 24, true, true},                               // too wide in it
      {twoPairs, 70, 24, false, true},                              // too wide at the legible size
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(QStringLiteral("%1 in %2x%3").arg(c.text).arg(c.columnWidth).arg(c.rowHeight).toStdString());
    DelegateGrid g(c.text, c.columnWidth, c.rowHeight, Qt::AlignCenter);
    const QTableWidget& grid = g.grid;
    const QTableWidgetItem* item = grid.item(0, 0);
    const std::optional<GridCellDelegate::PaintedText> painted = g.paint();
    ASSERT_TRUE(painted);
    const GridCellDelegate::PaintedText& p = *painted;
    EXPECT_GE(QFontInfo(p.font).pixelSize(), kLegiblePixelSize);
    EXPECT_EQ(QFontInfo(p.font).pixelSize() < 12, c.smaller);
    EXPECT_EQ(p.text == c.text, c.whole) << p.text.toStdString();
    const QSize lines = LaidOutLines(p.font, p.text);
    EXPECT_LE(lines.width(), p.room.width());
    EXPECT_LE(lines.height(), p.room.height());
    const QRect cell = grid.visualItemRect(item);
    QHelpEvent tip(QEvent::ToolTip, cell.center(), grid.viewport()->mapToGlobal(cell.center()));
    QApplication::sendEvent(grid.viewport(), &tip);
    EXPECT_EQ(QToolTip::text(), c.whole ? QString() : c.text);
    QToolTip::hideText();
  }
}

// A text too wide for its place even at the legible size stands in by its longest head that
// fits with "…", cut outside every number (digits with the letters and signs beside them):
// a sentence keeps its time and race; where no such head fits, and for a number, "#" marks.
TEST(WholeText, AStandInCutsOutsideEveryNumber) {
  QFont font;
  font.setPixelSize(kLegiblePixelSize);
  const QFontMetrics fm(font);
  const QString ellipsis(QChar(0x2026));
  const QString line = QStringLiteral("10:05:23 中山11R: 分析から買目データが得られなかったため、このレースは購入しません。");
  struct Case {
    QString text;
    QString room;    // the place is as wide as this text with "…"
    QString standIn; // its head and "…", or empty for "#" marks
  };
  const Case cases[] = {
      {line, QStringLiteral("10:05:23 中山11R: 分析から"), QStringLiteral("10:05:23 中山11R: 分析から")},
      {line, QStringLiteral("10:05:23 中山11"), QStringLiteral("10:05:23 中山")},
      {line, QStringLiteral("10:05:23 "), QStringLiteral("10:05:23")},
      {line, QStringLiteral("10:0"), QString()},
      {QStringLiteral("中京12R"), QStringLiteral("中京1"), QStringLiteral("中京")},
      {QStringLiteral("1.234567E+08"), QStringLiteral("1.234567"), QString()},
      {QStringLiteral("17-18:9999.9:9999900"), QStringLiteral("17-18:9999.9"), QString()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE((c.text + QStringLiteral(" in ") + c.room).toStdString());
    const int width = fm.horizontalAdvance(c.room + ellipsis);
    const QString shown = StandInText(font, c.text, width);
    EXPECT_LE(fm.horizontalAdvance(shown), width);
    if (c.standIn.isEmpty())
      EXPECT_EQ(shown, QString(shown.size(), QLatin1Char('#'))) << shown.toStdString();
    else
      EXPECT_EQ(shown, c.standIn + ellipsis);
  }
}

// A label too narrow for its sentence shows it by its stand-in and the whole sentence in its
// tooltip; given a text that fits, it shows the text and drops the tooltip.
TEST(WholeText, ALabelShowsItsSentenceWholeOrItsHeadWithTheWholeInItsTooltip) {
  QLabel label;
  label.resize(200, 20);
  const QString line = QStringLiteral("10:05:23 中山11R: 分析から買目データが得られなかったため、このレースは購入しません。");
  ShowWholeText(&label, line);
  EXPECT_TRUE(label.text().endsWith(QChar(0x2026))) << label.text().toStdString();
  EXPECT_TRUE(line.startsWith(label.text().chopped(1))) << label.text().toStdString();
  EXPECT_LE(label.fontMetrics().horizontalAdvance(label.text()), label.contentsRect().width());
  EXPECT_GE(QFontInfo(label.font()).pixelSize(), kLegiblePixelSize);
  EXPECT_EQ(label.toolTip(), line);
  ShowWholeText(&label, QStringLiteral("10:05:23 中山11R: 購入"));
  EXPECT_EQ(label.text(), QStringLiteral("10:05:23 中山11R: 購入"));
  EXPECT_TRUE(label.toolTip().isEmpty());
}

// A text of several lines (a painted heading) takes the largest size in which every line
// fits; where one line fits not even at the legible size, that line stands in by "#" marks
// or its head, the others are kept, and the text is not whole.
TEST(WholeText, ATextOfSeveralLinesIsShownWholeOnlyWhereEveryLineFits) {
  QFont font;
  font.setPixelSize(12);
  QFont ten = font;
  ten.setPixelSize(10);
  const int room = QFontMetrics(ten).horizontalAdvance(QStringLiteral("12345.6"));
  struct Case {
    QString text;
    int pixels;         // of the font shown
    QString shown;      // empty: the text itself
  };
  const Case cases[] = {
      {QStringLiteral("参考\n1.5"), 12, {}},
      {QStringLiteral("12345.6\n1"), 10, {}},
      {QStringLiteral("1\n12345.6"), 10, {}},
      {QStringLiteral("1234567890123.4\n1"), kLegiblePixelSize, QStringLiteral("#\n1")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.toStdString());
    const ShownText shown = TextShownWhole(font, c.text, room);
    EXPECT_LE(QFontInfo(shown.font).pixelSize(), c.pixels);
    EXPECT_GE(QFontInfo(shown.font).pixelSize(), c.shown.isEmpty() ? c.pixels : kLegiblePixelSize);
    EXPECT_EQ(shown.whole, c.shown.isEmpty());
    if (c.shown.isEmpty()) {
      EXPECT_EQ(shown.text, c.text);
    } else {
      const QStringList lines = shown.text.split(QLatin1Char('\n'));
      ASSERT_EQ(lines.size(), 2);
      EXPECT_EQ(lines[0], QString(lines[0].size(), QLatin1Char('#')));
      EXPECT_LE(QFontMetrics(shown.font).horizontalAdvance(lines[0]), room);
      EXPECT_EQ(lines[1], QStringLiteral("1"));
    }
  }
}

// Places widened for their widest texts take what they want while the room lasts, those
// that want the least more first; the first that the room cannot widen wholly takes what is
// left, and none becomes narrower than designed.
TEST(WholeText, WidenedPlacesShareTheRoomTheLeastWantingFirst) {
  struct Case {
    std::vector<int> designed, wanted;
    int room;
    std::vector<int> widths;
  };
  const Case cases[] = {
      {{40, 40, 40}, {50, 40, 45}, 100, {50, 40, 45}},
      {{40, 40, 40, 40}, {43, 60, 43, 48}, 10, {43, 40, 43, 44}},
      {{40, 40}, {48, 48}, 10, {48, 42}},
      {{40, 40}, {30, 50}, 0, {40, 40}},
      {{40}, {50}, -5, {40}},
  };
  for (const Case& c : cases) EXPECT_EQ(WidthsWithin(c.designed, c.wanted, c.room), c.widths) << c.room;
}

// A grid that marks no cell, wider than its view: Right and Left move its view a column, as
// they move a list's that scrolls sideways, and nothing past either end; the rows stay.
TEST(UnmarkedGrid, TheSideKeysMoveAWideGridByAColumn) {
  QWidget window;
  UnmarkedGrid grid(&window);
  grid.setRowCount(20);
  grid.setColumnCount(10);
  for (int c = 0; c < 10; ++c) grid.setColumnWidth(c, 60);
  grid.setGeometry(0, 0, 200, 150);
  window.resize(200, 150);
  window.show();
  test::WindowSystemActivates(&window);
  test::UserClicksCell(&grid, 1, 1);
  ASSERT_EQ(test::FocusFaults(&grid), QStringList());
  QScrollBar* side = grid.horizontalScrollBar();
  ASSERT_GT(side->maximum(), 1);
  // From a column (-1: the last place, the last column whole at the view's edge) to another.
  const struct {
    int key;
    int from, to;
  } steps[] = {{Qt::Key_Right, 0, 1}, {Qt::Key_Right, 1, 2}, {Qt::Key_Left, 2, 1}, {Qt::Key_Left, 0, 0}, {Qt::Key_Right, -1, -1}};
  const auto place = [side](int column) { return column < 0 ? side->maximum() : column; };
  for (const auto& s : steps) {
    side->setValue(place(s.from));
    test::UserPressesKey(&grid, s.key);
    EXPECT_EQ(side->value(), place(s.to)) << s.key << " from " << s.from;
    if (s.to >= 0) {
      EXPECT_EQ(grid.columnAt(0), s.to) << s.key << " from " << s.from;
    }
    EXPECT_EQ(test::FocusFaults(&grid), QStringList());  // the rows stay at the top
  }
}

// A grid that marks no cell shows whole rows and columns from its view's top left wherever it
// is scrolled: at its foot, reached by the keys, the wheel or the scroll bar, and after its
// size changed there, the last row whole and no row cut above it; sideways likewise.
TEST(UnmarkedGrid, ItsViewStartsAtAWholeRowAtItsEndToo) {
  QWidget window;
  UnmarkedGrid grid(&window);
  grid.setRowCount(20);
  grid.setColumnCount(10);
  for (int r = 0; r < 20; ++r) grid.setRowHeight(r, r < 2 ? 0 : 30);  // two spacer rows
  for (int c = 0; c < 10; ++c) grid.setColumnWidth(c, 70);
  const QRect place(0, 0, 250, 170);  // neither whole rows nor whole columns
  window.resize(300, 240);
  window.show();
  test::WindowSystemActivates(&window);
  QScrollBar* bar = grid.verticalScrollBar();
  const auto wheel = [&grid](int steps) {
    const QPointF at = QRectF(grid.viewport()->rect()).center();
    for (int i = 0; i < steps; ++i) {
      QWheelEvent event(at, grid.viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                        Qt::NoScrollPhase, false);
      QApplication::sendEvent(grid.viewport(), &event);
    }
  };
  const struct {
    const char* how;
    std::function<void()> scroll;
  } ways[] = {
      {"End", [&] { test::UserPressesKey(&grid, Qt::Key_End); }},
      {"Ctrl+End", [&] { test::UserPressesKey(&grid, Qt::Key_End, Qt::ControlModifier); }},
      {"PageDown", [&] { for (int i = 0; i < 5; ++i) test::UserPressesKey(&grid, Qt::Key_PageDown); }},
      {"the wheel", [&] { wheel(10); }},
      {"the scroll bar's far end", [&] { bar->setValue(bar->maximum()); }},
      {"the grid made taller at its foot", [&] {
         bar->setValue(bar->maximum());
         grid.resize(place.width(), place.height() + 45);
       }},
      {"the grid made shorter at its foot", [&] {
         bar->setValue(bar->maximum());
         grid.resize(place.width(), place.height() - 45);
       }},
      {"Right to the last column", [&] { for (int i = 0; i < 10; ++i) test::UserPressesKey(&grid, Qt::Key_Right); }},
  };
  for (const auto& way : ways) {
    grid.setGeometry(place);
    bar->setValue(0);
    grid.horizontalScrollBar()->setValue(0);
    test::UserClicksCell(&grid, 3, 1);
    way.scroll();
    QCoreApplication::processEvents();
    ASSERT_GT(bar->value() + grid.horizontalScrollBar()->value(), 0) << way.how;
    EXPECT_EQ(test::CutAtTheTopFaults(&grid), QStringList()) << way.how;
    if (bar->value() == bar->maximum()) {
      EXPECT_LE(grid.rowViewportPosition(19) + grid.rowHeight(19), grid.viewport()->height()) << way.how;
    }
  }
}

// A window placed by the program keeps its place while it is whole on its screen's available
// area, its frame included; else it goes as little as it must to be, on the screen it stands
// on most, or, off every screen, on the one it goes the least way to; a window larger than the
// screen keeps its top left on it.
TEST(OnScreen, APlacedWindowGoesAsLittleAsItMustToStandWholeOnItsScreen) {
  const QRect tall(0, 0, 1600, 1000);
  const QRect panelAbove(0, 40, 1600, 960);  // a desktop's panel along the top
  const QRect left(0, 0, 1280, 800), right(1280, 0, 1024, 768);
  struct Case {
    const char* what;
    QRect outer;
    QList<QRect> areas;
    QPoint place;
  };
  const Case cases[] = {
      {"the runner with three venues fits under the main window", {0, 263, 1000, 501}, {tall}, {0, 263}},
      {"ends on the screen's last row", {0, 263, 1000, 737}, {tall}, {0, 263}},
      {"the results sheet rises by what it would run off", {0, 263, 1000, 768}, {tall}, {0, 232}},
      {"taller than the screen: from its top", {0, 263, 1000, 1200}, {tall}, {0, 0}},
      {"the progress window under the runner on 800 pixels", {0, 812, 362, 151}, {left}, {0, 649}},
      {"the progress window under the runner on 768 pixels", {0, 797, 362, 151}, {QRect(0, 0, 1024, 768)}, {0, 617}},
      {"off the right edge", {1100, 100, 362, 151}, {left}, {918, 100}},
      {"above and left of the screen", {-30, -10, 362, 151}, {tall}, {0, 0}},
      {"wider and taller than the screen: its top left on it", {200, 300, 1700, 1100}, {tall}, {0, 0}},
      {"under a panel along the top", {0, 300, 1000, 768}, {panelAbove}, {0, 232}},
      {"above a panel's foot", {0, 10, 1000, 300}, {panelAbove}, {0, 40}},
      {"on the second screen", {1400, 100, 362, 151}, {left, right}, {1400, 100}},
      {"mostly on the second screen, off its foot", {1200, 700, 400, 151}, {left, right}, {1280, 617}},
      {"mostly on the first screen", {1000, 300, 400, 151}, {left, right}, {880, 300}},
      {"under the first screen", {0, 812, 362, 151}, {left, right}, {0, 649}},
      {"under the second screen, beside the first's corner", {1280, 812, 362, 151}, {left, right}, {1280, 617}},
      {"no screen: where it was wanted", {0, 812, 362, 151}, {}, {0, 812}},
  };
  for (const Case& c : cases) EXPECT_EQ(KeptOnScreen(c.outer, c.areas), c.place) << c.what;
}

namespace {

// Lets the events through until `done` holds (or a long while has passed).
bool settles(const std::function<bool()>& done) {
  const QDeadlineTimer deadline(10000);
  while (!done() && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  return done();
}

}  // namespace

// A window placed while its window manager has it maximised is not moved then: when it comes
// back to its normal size it goes to the place it was given, kept whole on the screen with its
// frame (its title bar on the screen); placed again in its normal state, it stays at that place.
TEST(OnScreen, AWindowPlacedWhileMaximisedGoesToItsPlaceWholeWhenItComesBack) {
  const test::DesktopFrame frame(test::kOpenboxFrame);
  QWidget window;
  window.resize(300, 200);
  MoveOnScreen(&window, QPoint(10, 10));
  window.show();
  ASSERT_EQ(OuterRect(&window).topLeft(), QPoint(10, 10));
  const QRect area = ScreenAreaOf(&window);
  const QRect normal = window.geometry();
  window.showMaximized();
  ASSERT_TRUE(settles([&] { return window.geometry() != normal; })) << window.geometry().width();
  const QRect maximised = window.geometry();
  // Under the screen's foot: the place a window docked under a tall main window is given.
  MoveOnScreen(&window, QPoint(0, area.bottom() - 50));
  QCoreApplication::processEvents();
  EXPECT_EQ(window.geometry(), maximised);
  window.showNormal();
  const QPoint whole(0, area.bottom() + 1 - (200 + 20 + 5));
  ASSERT_TRUE(settles([&] { return OuterRect(&window).topLeft() == whole; }))
      << OuterRect(&window).top();
  EXPECT_TRUE(area.contains(OuterRect(&window)));
  MoveOnScreen(&window, QPoint(40, 50));
  EXPECT_EQ(OuterRect(&window).topLeft(), QPoint(40, 50));
  window.showMaximized();
  ASSERT_TRUE(settles([&] { return window.geometry() == maximised; }));
  window.showNormal();
  EXPECT_TRUE(settles([&] { return OuterRect(&window).topLeft() == QPoint(40, 50); }))
      << OuterRect(&window).left() << "," << OuterRect(&window).top();
}
