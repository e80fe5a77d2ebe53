// The program's message boxes, questions and input boxes as the user sees them: each opens
// in front of the window it belongs to (transient for it, in the band of windows kept on top
// when that window is kept on top), its buttons read はい, いいえ, OK and キャンセル, what the
// user selects of its text with the mouse is the message's own text, and it stays answerable
// when the program deletes its window meanwhile.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QImage>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QWindow>
#include <memory>
#include <string>
#include <vector>

#include "kit/gui/form_registry.h"
#include "kit/gui/window_topmost.h"
#include "platform/gui/dialog_messages.h"
#include "platform/gui/message_box_text.h"
#include "support/box_over_going_window.h"
#include "support/box_text_selection.h"
#include "support/while_dialog_open.h"

using namespace bv;
using namespace bv::test;

namespace {

// What the user saw of a dialog while it was open.
struct Seen {
  bool opened = false;
  QWidget* parent = nullptr;
  QWindow* transientParent = nullptr;
  bool keptOnTop = false;
  bool active = false;
  QStringList buttons;  // from left to right
};

QStringList buttonTexts(QWidget& dialog) {
  QList<QPushButton*> buttons = dialog.findChild<QDialogButtonBox*>()->findChildren<QPushButton*>();
  std::sort(buttons.begin(), buttons.end(),
            [](const QPushButton* a, const QPushButton* b) { return a->x() < b->x(); });
  QStringList texts;
  for (const QPushButton* b : buttons) texts << b->text();
  return texts;
}

QPushButton* buttonNamed(QWidget& dialog, const QString& text) {
  for (QPushButton* b : dialog.findChildren<QPushButton*>())
    if (b->text() == text) return b;
  return nullptr;
}

// Opens the dialog with `ask`, reads it and presses the button named `press`.
template <class Dialog, class Ask>
Seen seeAndPress(const QString& press, Ask&& ask) {
  Seen seen;
  seen.opened = WhileModalOpen<Dialog>(
      [&](Dialog& dialog) {
        QCoreApplication::processEvents();  // the dialog raises itself once shown
        seen.parent = dialog.parentWidget();
        seen.transientParent = dialog.windowHandle()->transientParent();
        seen.keptOnTop = dialog.windowFlags().testFlag(Qt::WindowStaysOnTopHint);
        seen.active = QApplication::activeWindow() == &dialog;
        seen.buttons = buttonTexts(dialog);
        if (QPushButton* b = buttonNamed(dialog, press)) b->click();
        else dialog.close();  // the close box or Esc
      },
      std::forward<Ask>(ask));
  return seen;
}

class DialogMessagesTest : public ::testing::Test {
 protected:
  void SetUp() override { messages::setHandler(&dialogs_); }
  void TearDown() override {
    messages::setHandler(nullptr);
    windows_.clear();
  }
  // A window of the program, shown and made active.
  QWidget* window(const QString& title, bool activate = true) {
    windows_.push_back(std::make_unique<QWidget>());
    QWidget* w = windows_.back().get();
    w->setWindowTitle(title);
    w->resize(400, 300);
    w->show();
    if (activate) {
      w->activateWindow();
      QApplication::setActiveWindow(w);
    }
    QCoreApplication::processEvents();
    return w;
  }

  DialogMessages dialogs_;
  std::vector<std::unique_ptr<QWidget>> windows_;
};

TEST_F(DialogMessagesTest, AQuestionOpensInFrontOfTheActiveWindowWithJapaneseButtons) {
  QWidget* owner = window(QStringLiteral("RP7200"));
  MsgAnswer answer = MsgAnswer::Ok;
  const Seen seen = seeAndPress<QMessageBox>(QStringLiteral("いいえ"), [&] {
    answer = messages::show(QStringLiteral("翌日もシミュレーションを行いますか？"), MsgButtons::YesNo,
                            MsgIcon::Question);
  });
  ASSERT_TRUE(seen.opened);
  EXPECT_EQ(seen.parent, owner);
  EXPECT_EQ(seen.transientParent, owner->windowHandle());
  EXPECT_FALSE(seen.keptOnTop);
  EXPECT_TRUE(seen.active);
  EXPECT_EQ(seen.buttons, (QStringList{"はい", "いいえ"}));
  EXPECT_EQ(answer, MsgAnswer::No);
}

TEST_F(DialogMessagesTest, InFrontOfAWindowKeptOnTopTheQuestionIsKeptOnTopToo) {
  QWidget* owner = window(QStringLiteral("RP7200"));
  SetWindowTopmost(owner);
  const Seen seen = seeAndPress<QMessageBox>(QStringLiteral("はい"), [] {
    EXPECT_EQ(messages::show(QStringLiteral("質問"), MsgButtons::YesNo, MsgIcon::Question),
              MsgAnswer::Yes);
  });
  ASSERT_TRUE(seen.opened);
  EXPECT_EQ(seen.transientParent, owner->windowHandle());
  EXPECT_TRUE(seen.keptOnTop);
}

TEST_F(DialogMessagesTest, WithNoWindowActiveTheLatestWindowShownOwnsTheMessage) {
  window(QStringLiteral("RP1010"));
  QWidget* runner = window(QStringLiteral("RP7200"), false);
  QApplication::setActiveWindow(nullptr);
  ASSERT_EQ(QApplication::activeWindow(), nullptr);
  const Seen seen = seeAndPress<QMessageBox>(QStringLiteral("OK"), [] {
    messages::show(QStringLiteral("総合収支"));
  });
  ASSERT_TRUE(seen.opened);
  EXPECT_EQ(seen.parent, runner);
  EXPECT_EQ(seen.transientParent, runner->windowHandle());
}

TEST_F(DialogMessagesTest, WithNoWindowActiveAWindowKeptOnTopOwnsTheMessage) {
  QWidget* main = window(QStringLiteral("RP1010"));
  SetWindowTopmost(main);
  window(QStringLiteral("RP1200"), false);
  QApplication::setActiveWindow(nullptr);
  const Seen seen = seeAndPress<QMessageBox>(QStringLiteral("OK"), [] {
    messages::show(QStringLiteral("印刷するデータがありません。"));
  });
  ASSERT_TRUE(seen.opened);
  EXPECT_EQ(seen.parent, main);
  EXPECT_TRUE(seen.keptOnTop);
}

TEST_F(DialogMessagesTest, EveryButtonReadsInJapaneseAndGivesItsAnswer) {
  window(QStringLiteral("RP1010"));
  struct Case {
    MsgButtons buttons;
    QStringList texts;
    QString press;
    MsgAnswer answer;
  };
  const Case cases[] = {
      {MsgButtons::Ok, {"OK"}, "OK", MsgAnswer::Ok},
      {MsgButtons::OkCancel, {"OK", "キャンセル"}, "OK", MsgAnswer::Ok},
      {MsgButtons::OkCancel, {"OK", "キャンセル"}, "キャンセル", MsgAnswer::Cancel},
      {MsgButtons::YesNo, {"はい", "いいえ"}, "はい", MsgAnswer::Yes},
      {MsgButtons::YesNoCancel, {"はい", "いいえ", "キャンセル"}, "キャンセル", MsgAnswer::Cancel},
      {MsgButtons::YesNoCancel, {"はい", "いいえ", "キャンセル"}, "いいえ", MsgAnswer::No},
      {MsgButtons::RetryCancel, {"再試行", "キャンセル"}, "再試行", MsgAnswer::Retry},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.press.toStdString());
    MsgAnswer answer = MsgAnswer::Retry;
    const Seen seen = seeAndPress<QMessageBox>(c.press, [&] { answer = messages::show(QStringLiteral("?"), c.buttons); });
    ASSERT_TRUE(seen.opened);
    QStringList sorted = seen.buttons, expected = c.texts;
    sorted.sort();
    expected.sort();
    EXPECT_EQ(sorted, expected);  // the order is the style's
    EXPECT_EQ(answer, c.answer);
  }
}

TEST_F(DialogMessagesTest, AQuestionClosedWithoutAButtonDeclines) {
  window(QStringLiteral("RP1010"));
  MsgAnswer answer = MsgAnswer::Yes;
  ASSERT_TRUE(seeAndPress<QMessageBox>(QString(), [&] {
                answer = messages::show(QStringLiteral("?"), MsgButtons::YesNo, MsgIcon::Question);
              }).opened);
  EXPECT_EQ(answer, MsgAnswer::No);
}

TEST_F(DialogMessagesTest, AnInputBoxOpensInFrontOfItsWindowAndGivesTheTextOrNothing) {
  QWidget* owner = window(QStringLiteral("RP7100"));
  std::optional<QString> typed;
  const Seen seen = seeAndPress<QInputDialog>(QStringLiteral("OK"), [&] {
    typed = messages::input(QStringLiteral("金額"), QString(), QStringLiteral("1000"));
  });
  ASSERT_TRUE(seen.opened);
  EXPECT_EQ(seen.parent, owner);
  EXPECT_EQ(seen.transientParent, owner->windowHandle());
  EXPECT_EQ(seen.buttons, (QStringList{"OK", "キャンセル"}));
  EXPECT_EQ(typed, QStringLiteral("1000"));

  ASSERT_TRUE(seeAndPress<QInputDialog>(QStringLiteral("キャンセル"), [&] {
                typed = messages::input(QStringLiteral("金額"));
              }).opened);
  EXPECT_EQ(typed, std::nullopt);
}

// A part of a folder's path without a break point, wider than half the tests' screen (800
// pixels wide): the box gives it a break between every two characters.
const QString kLongPart = QStringLiteral("brevant2programfolderoftheracedays").repeated(3).left(90);
// Such a folder on a line of its own among lines ending in CR LF, and before a sentence.
const QString kPathAmongLines = QStringLiteral("購入記録を読み込めません。\r\nフォルダ：/home/user/") + kLongPart +
                                QStringLiteral("\r\n戻してください。");
const QString kPathBeforeSentence =
    QStringLiteral("/home/user/") + kLongPart + QStringLiteral("に選択された日のデータを保存します。");

TEST_F(DialogMessagesTest, WhatTheMouseSelectsOfABoxIsTheMessagesOwnText) {
  window(QStringLiteral("RP1010"));
  const struct {
    const char* name;
    QString text;
    MsgIcon icon;
  } cases[] = {
      {"a folder with a long part on a line of its own, lines ending in CR LF", kPathAmongLines, MsgIcon::Critical},
      {"a folder with a long part before a sentence", kPathBeforeSentence, MsgIcon::None},
      {"lines ending in LF and in a lone CR", QStringLiteral("一行目\n/tmp/") + kLongPart + QStringLiteral("\r三行目"),
       MsgIcon::None},
      {"a zero-width space of the message's own", QStringLiteral("abc\u200Bdef /tmp/") + kLongPart, MsgIcon::None},
      {"a message that fits, beside an icon", QStringLiteral("印刷するデータがありません。"), MsgIcon::Information},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const bool broken = c.text.contains(kLongPart);
    TakenText taken;
    const bool opened = WhileModalOpen<QMessageBox>(
        [&](QMessageBox& box) {
          EXPECT_EQ(box.text().size() > c.text.size(), broken) << "the breaks the box shows its text with";
          taken = TakeWholeBoxText(box);
          box.button(QMessageBox::Ok)->click();
        },
        [&] { messages::show(c.text, MsgButtons::Ok, c.icon); });
    ASSERT_TRUE(opened);
    ExpectTakenAs(taken, c.text);
  }
}

// What the widget and the widgets in it draw, on white.
QImage drawn(QWidget& widget) {
  QImage image(widget.size(), QImage::Format_ARGB32);
  image.fill(Qt::white);
  widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
  return image;
}

// The box's text stands where the box's label lays it out and looks as the label would draw
// it, once: the long part of a path broken anywhere, among lines or in one, and a text beside
// an icon.
TEST_F(DialogMessagesTest, TheBoxShowsItsTextAsItsLabelLaysItOut) {
  window(QStringLiteral("RP1010"));
  const struct {
    const char* name;
    QString text;
    MsgIcon icon;
  } cases[] = {
      {"a folder with a long part among lines", kPathAmongLines, MsgIcon::Critical},
      {"a folder with a long part before a sentence", kPathBeforeSentence, MsgIcon::None},
      {"a message that fits, beside an icon", QStringLiteral("印刷するデータがありません。"), MsgIcon::Information},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const bool opened = WhileModalOpen<QMessageBox>(
        [&](QMessageBox& box) {
          auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
          ASSERT_NE(label, nullptr);
          // The label as Qt's box makes it, on its own.
          QLabel alone;
          alone.setFont(label->font());
          alone.setTextFormat(Qt::PlainText);
          alone.setTextInteractionFlags(label->textInteractionFlags());
          alone.setAlignment(label->alignment());
          alone.setWordWrap(label->wordWrap());
          alone.setText(box.text());
          alone.resize(label->size());
          EXPECT_TRUE(drawn(*label) == drawn(alone)) << "the box's text does not look as its label draws it";
          box.button(QMessageBox::Ok)->click();
        },
        [&] { messages::show(c.text, MsgButtons::Ok, c.icon); });
    ASSERT_TRUE(opened);
  }
}

// A part of a path that the box breaks anywhere, selected from its first character or from
// between two of them, gives the characters of the path from there.
TEST_F(DialogMessagesTest, APartOfALongPathSelectedIsThatPartOfThePath) {
  window(QStringLiteral("RP1010"));
  const QString folder = QStringLiteral("/home/user/") + kLongPart;
  const QString text = QStringLiteral("フォルダ：") + folder + QStringLiteral("\r\n戻してください。");
  const bool opened = WhileModalOpen<QMessageBox>(
      [&](QMessageBox& box) {
        MessageBoxText* view = SelectableTextOf(box);
        ASSERT_NE(view, nullptr);
        const int pathStart = view->document()->find(QStringLiteral("/home/user/")).selectionStart();
        QTextCursor lineEnd(view->document()->findBlock(pathStart));
        lineEnd.movePosition(QTextCursor::EndOfBlock);
        const int partStart = pathStart + 11;
        // In the document each character of the part but the last is followed by its break.
        const int thirtiethOfThePart = partStart + 2 * 30;
        const int withinTheNextLine = view->document()->find(QStringLiteral("して")).selectionStart();
        const struct {
          const char* name;
          int from;
          int to;
          QString taken;
        } drags[] = {
            {"the whole path", pathStart, lineEnd.position(), folder},
            {"from a character within the part to within the next line", thirtiethOfThePart, withinTheNextLine,
             kLongPart.mid(30) + QStringLiteral("\r\n戻")},
            {"from the break after a character", thirtiethOfThePart + 1, lineEnd.position(), kLongPart.mid(31)},
        };
        for (const auto& d : drags) {
          SCOPED_TRACE(d.name);
          ExpectTakenAs(TakeWithTheMouse(*view, d.from, d.to), d.taken);
        }
        box.button(QMessageBox::Ok)->click();
      },
      [&] { messages::show(text); });
  ASSERT_TRUE(opened);
}

// How the program deletes a window.
enum class Deletion { Unload, UnloadLater, Reset, ItsClose };
const char* const kDeletionNames[] = {"unloaded", "unloaded later", "the registry reset", "its close"};

// While the box waits: the box belongs to `owner`; the loaded window `name` is deleted as
// the program does and forgotten at once, and the box's own button answers it.
template <class Window>
void DeleteUnderTheBox(QMessageBox& box, QWidget* owner, Deletion deletion, const QString& name,
                       const QPointer<Window>& window, QMessageBox::StandardButton button) {
  EXPECT_EQ(box.parentWidget(), owner);
  switch (deletion) {
    case Deletion::Unload: forms::unload(name); break;
    case Deletion::UnloadLater: forms::unloadLater(window); break;
    case Deletion::Reset: forms::reset(); break;
    case Deletion::ItsClose: window->close(); break;
  }
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(forms::loaded(name), nullptr);
  AnswerTheBoxOverAGoingWindow(box, window, button);
}

// A window that goes once closed.
class GoesOnClose : public QWidget {
 public:
  GoesOnClose() { setAttribute(Qt::WA_DeleteOnClose); }
};

}  // namespace

namespace {

// A window of the program deleted while a box waits in it (a timer's step runs while a box
// waits), whichever way the program deletes it, the box belonging to the window or to a
// window in it: the window is hidden and forgotten at once and is not freed under the box,
// which stays in front; the box's own button answers it, and the window goes after.
TEST_F(DialogMessagesTest, AWindowDeletedWhileABoxWaitsInItGoesOnceTheBoxIsAnswered) {
  const QString name = QStringLiteral("RP9999");
  for (const Deletion deletion : {Deletion::Unload, Deletion::UnloadLater, Deletion::Reset, Deletion::ItsClose}) {
    for (const bool inInnerWindow : {false, true}) {
      SCOPED_TRACE(std::string(kDeletionNames[static_cast<int>(deletion)]) +
                   (inInnerWindow ? ", the box of a window in it" : ", the box of the window"));
      forms::registerForm(name, [] { return new GoesOnClose; });
      const QPointer<QWidget> deleted = forms::load(name);
      deleted->show();
      QWidget* owner = deleted;
      if (inInnerWindow) {
        owner = new QWidget(deleted, Qt::Window);
        owner->show();
      }
      QApplication::setActiveWindow(owner);
      MsgAnswer answer = MsgAnswer::Yes;
      const bool opened = WhileModalOpen<QMessageBox>(
          [&](QMessageBox& box) { DeleteUnderTheBox(box, owner, deletion, name, deleted, QMessageBox::No); },
          [&] { answer = messages::show(QStringLiteral("?"), MsgButtons::YesNo, MsgIcon::Question); });
      EXPECT_TRUE(opened);
      EXPECT_EQ(answer, MsgAnswer::No);
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      EXPECT_TRUE(deleted.isNull());
      forms::reset();
    }
  }
}

}  // namespace

namespace {

// A window of the program whose button asks through the messages layer and goes on in the
// window once answered (its caption written, the window unloaded once the click is done), as
// the race detail window's apply button does.
class AsksOnItsButton : public QWidget {
 public:
  AsksOnItsButton() {
    setAttribute(Qt::WA_DeleteOnClose);
    button = new QPushButton(QStringLiteral("適用"), this);
    connect(button, &QPushButton::clicked, this, [this] {
      answer = messages::show(QStringLiteral("すでに買目が選出されています"));
      button->setText(QStringLiteral("適用済"));
      forms::unloadLater(this);
    });
  }
  QPushButton* button;
  MsgAnswer answer = MsgAnswer::Cancel;
};

}  // namespace

// The box that the window's button asks belongs to another window, active at the click (a
// click that does not activate its window, as under an X server without a window manager).
// A timer's step deletes the asking window while the box waits, whichever way the program
// deletes it: the window is hidden and forgotten at once but not freed under the code of its
// own that waits in the box; the box's own button answers it, and the window goes after.
TEST_F(DialogMessagesTest, AWindowWhoseBoxStandsInAnotherWindowIsNotFreedUnderIt) {
  const QString name = QStringLiteral("RP9999");
  for (const Deletion deletion : {Deletion::Unload, Deletion::UnloadLater, Deletion::Reset, Deletion::ItsClose}) {
    SCOPED_TRACE(kDeletionNames[static_cast<int>(deletion)]);
    forms::registerForm(name, [] { return new AsksOnItsButton; });
    const QPointer<AsksOnItsButton> asking = static_cast<AsksOnItsButton*>(forms::load(name));
    ASSERT_FALSE(asking.isNull());
    asking->show();
    QWidget* active = window(QStringLiteral("RP7200"));
    const bool opened = WhileModalOpen<QMessageBox>(
        [&](QMessageBox& box) { DeleteUnderTheBox(box, active, deletion, name, asking, QMessageBox::Ok); },
        [&] { UserClicksOnWindow(asking->button); });
    EXPECT_TRUE(opened);
    ASSERT_FALSE(asking.isNull());
    EXPECT_EQ(asking->answer, MsgAnswer::Ok);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(asking.isNull());
    forms::reset();
  }
}
