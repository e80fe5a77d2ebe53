// The baseline of the start-up benchmark: a bare Qt program that shows one empty window,
// lets it be painted once and ends.
//
// With --start-texts it is the start's font floor instead: the window paints, once, a text
// in each font the program's start paints, in the program's design families (the splash's
// 30-pixel bold title, Japanese texts at the design size of 12 pixels plain and bold, and at
// 11, 10 and 9 pixels). Each font is
// a font engine of its own, loaded and shaped from its files on its first text: the least
// that a start showing these texts pays beyond an empty window.
#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QWidget>
#include <cstring>

namespace {

void addStartTexts(QWidget& window) {
  // The program's design font (kit/gui/design_font.h): its families before the desktop's.
  QFont design = QApplication::font();
  design.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Noto Sans CJK JP")});
  design.setPixelSize(12);
  QApplication::setFont(design);
  struct Text {
    int pixels;
    bool bold;
    const char* text;
  } texts[] = {
      {30, true, "BrevantⅡ"},
      {12, false, "枠連オッズ分析・馬券購入支援ソフト Version 3.90"},
      {12, false, "馬券の購入は自己の責任と判断で行って下さい。分析結果は的中を保証するものではありません。"},
      {12, true, "日程表 コースセレクト メインメニュー 表示方法"},
      {11, false, "開催日 競馬場 レース 東京 中山 京都 阪神 1R 12R"},
      {10, false, "単勝 複勝 枠連 馬連 ワイド 馬単 三連複 三連単 0123456789.-"},
      {9, false, "データ取得 オッズ 締切 発走 天候 馬場"},
  };
  int top = 0;
  for (const Text& t : texts) {
    auto* label = new QLabel(QString::fromUtf8(t.text), &window);
    QFont font = label->font();
    font.setPixelSize(t.pixels);
    font.setBold(t.bold);
    label->setFont(font);
    label->move(0, top);
    top += t.pixels + 4;
  }
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QWidget window;
  window.resize(640, 240);
  if (argc > 1 && std::strcmp(argv[1], "--start-texts") == 0) addStartTexts(window);
  window.show();
  QTimer::singleShot(0, &app, &QCoreApplication::quit);
  return QApplication::exec();
}
