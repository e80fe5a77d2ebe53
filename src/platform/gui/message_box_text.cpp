#include "platform/gui/message_box_text.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QMimeData>
#include <QScreen>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <algorithm>
#include <climits>
#include <cmath>
#include <utility>

namespace bv {

namespace {

// The label's foreground as the text's colour, in every state of the window.
QPalette inLabelColours(const QLabel& label) {
  QPalette palette = label.palette();
  for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
    palette.setColor(group, QPalette::Text, palette.color(group, label.foregroundRole()));
  return palette;
}

bool selectable(const QLabel& label) {
  return label.textInteractionFlags() & (Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

}  // namespace

void SetMessageBoxText(QMessageBox& box, const QString& text) {
  // A box wraps its text at its break points and grows as wide as its widest run without
  // one, up to the whole screen: a run wider than half the screen (a long part of a path)
  // would make it wider than the screen with its frame and cut the run, so such a run breaks
  // at any character instead, in a box of the width it has for any other long text.
  const QScreen* screen = box.screen();
  TextBrokenAnywhere shown(text, QFontMetrics(box.font()),
                           screen ? screen->availableGeometry().width() / 2 : INT_MAX);
  // A message is plain text, which the view shows as the label does.
  box.setTextFormat(Qt::PlainText);
  box.setText(shown.shown());
  auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));  // the box's own
  if (label && selectable(*label)) new MessageBoxText(label, std::move(shown));
}

MessageBoxText::MessageBoxText(QLabel* label, TextBrokenAnywhere text)
    : QTextEdit(label), label_(label), text_(std::move(text)) {
  setObjectName(QStringLiteral("MessageBoxText"));
  setFrameShape(QFrame::NoFrame);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  viewport()->setAutoFillBackground(false);
  setPalette(inLabelColours(*label));
  // The document as the label's: the same text, without a margin, wrapped at word breaks
  // (the label's width holds every line whole when the label does not wrap).
  setPlainText(text_.shown());
  document()->setDocumentMargin(0);
  setWordWrapMode(QTextOption::WordWrap);
  QTextOption option = document()->defaultTextOption();
  option.setAlignment(label->alignment() & Qt::AlignHorizontal_Mask);
  document()->setDefaultTextOption(option);
  setReadOnly(true);
  setTextInteractionFlags(label->textInteractionFlags());
  setFocusPolicy(label->focusPolicy());
  // The label keeps its own text document, which gives its sizes, but neither draws it nor
  // selects in it.
  label->setFocusPolicy(Qt::NoFocus);
  label->installEventFilter(this);
  place();
}

QString MessageBoxText::selectedText() const {
  const QTextCursor cursor = textCursor();
  return text_.textOf(placeInShown(cursor.selectionStart()), placeInShown(cursor.selectionEnd()));
}

QMimeData* MessageBoxText::createMimeDataFromSelection() const {
  auto* data = new QMimeData;
  data->setText(selectedText());
  return data;
}

bool MessageBoxText::eventFilter(QObject* watched, QEvent* event) {
  if (watched != label_) return false;
  switch (event->type()) {
    case QEvent::Resize:
    case QEvent::ContentsRectChange:
      place();
      return false;
    case QEvent::Paint:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::ContextMenu:
      return true;
    default:
      return false;
  }
}

void MessageBoxText::changeEvent(QEvent* event) {
  QTextEdit::changeEvent(event);
  if (event->type() == QEvent::FontChange) place();
}

void MessageBoxText::place() {
  const int margin = label_->margin();
  const QRect room = label_->contentsRect().adjusted(margin, margin, -margin, -margin);
  // The text's top at the whole pixel above the middle of the room, as the label places it;
  // the room above it is the view's too, so that a drag from there selects as in the label.
  QTextFrame* root = document()->rootFrame();
  QTextFrameFormat format = root->frameFormat();
  format.setTopMargin(0);
  root->setFrameFormat(format);
  document()->setTextWidth(room.width());
  format.setTopMargin(std::floor(std::max((room.height() - document()->size().height()) / 2, qreal(0))));
  root->setFrameFormat(format);
  setGeometry(room);
}

qsizetype MessageBoxText::placeInShown(int position) const {
  // A block holds the characters of one line of the shown text; the place after its last
  // character stands for the line end that ends it, one character or a CR LF.
  const QString& shown = text_.shown();
  qsizetype lineStart = 0;
  for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
    const int characters = block.length() - 1;
    if (position <= block.position() + characters) return lineStart + (position - block.position());
    const qsizetype lineEnd = lineStart + characters;
    lineStart = lineEnd + (QStringView(shown).mid(lineEnd, 2) == u"\r\n" ? 2 : 1);
  }
  return shown.size();
}

}  // namespace bv
