/*
 * Installs on an entry box an event filter that holds the box's two masks and drops what they do
 * not admit. A key that sends a control code (Ctrl+letter, Backspace, Enter, Esc) is judged by
 * FilterKeyPress on that code; a key typing printable text must have all its characters admitted
 * by isCharacterAdmitted. A text an input method commits is cut down to its admitted characters
 * rather than refused.
 */
#include "kit/gui/key_press_filter.h"

#include <QComboBox>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QObject>
#include <optional>

#include "kit/key_filter.h"

namespace bv {

namespace {

class KeyPressFilter : public QObject {
 public:
  KeyPressFilter(QObject* parent, QString singleByteMask, QString doubleByteMask)
      : QObject(parent), single_(std::move(singleByteMask)), double_(std::move(doubleByteMask)) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    // Returning true swallows the key press, so a refused key never reaches the box.
    if (event->type() == QEvent::KeyPress) return !admitsKey(static_cast<QKeyEvent*>(event));
    if (event->type() == QEvent::InputMethod) {
      auto* im = static_cast<QInputMethodEvent*>(event);
      // The commit keeps its replacement range; only the committed characters are narrowed.
      if (!im->commitString().isEmpty())
        im->setCommitString(admittedText(im->commitString()), im->replacementStart(),
                            im->replacementLength());
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  // The key code a typed key delivers, or nothing for a key that types no character.
  static std::optional<qint16> controlCode(const QKeyEvent* e) {
    // Ctrl plus a letter yields that letter's control code: Ctrl+C gives Key_C - Key_A + 1 = 3.
    if (e->modifiers().testFlag(Qt::ControlModifier) && e->key() >= Qt::Key_A &&
        e->key() <= Qt::Key_Z)
      return static_cast<qint16>(e->key() - Qt::Key_A + 1);
    switch (e->key()) {
      case Qt::Key_Backspace: return qint16{8};
      case Qt::Key_Return:
      case Qt::Key_Enter: return qint16{13};
      case Qt::Key_Escape: return qint16{27};
      default: return std::nullopt;
    }
  }

  bool admitsKey(const QKeyEvent* e) const {
    if (const auto code = controlCode(e)) {
      qint16 k = *code;
      FilterKeyPress(single_, double_, k);
      // The key passes only when FilterKeyPress leaves its code nonzero.
      return k != 0;
    }
    const QString text = e->text();
    // Tab, Delete and the like type no character.
    if (text.isEmpty() || text.at(0).unicode() < 0x20 || text.at(0).unicode() == 0x7f)
      return true;
    // A key whose text holds any refused character is swallowed whole, not cut down.
    return admittedText(text) == text;
  }

  QString admittedText(const QString& text) const {
    QString out;
    for (char32_t c : text.toUcs4()) {
      // Characters below 0x20 are dropped from a commit whatever the masks say.
      if (c >= 0x20 && isCharacterAdmitted(single_, double_, c))
        out += QString::fromUcs4(&c, 1);
    }
    return out;
  }

  QString single_;
  QString double_;
};

}  // namespace

void InstallKeyPressFilter(QWidget* box, const QString& singleByteMask,
                           const QString& doubleByteMask) {
  QWidget* target = box;
  // An editable combo box's typing goes to its line edit, so the filter is installed there.
  if (auto* combo = qobject_cast<QComboBox*>(box); combo && combo->lineEdit())
    target = combo->lineEdit();
  // The filter is parented to the widget it watches, so it goes when that widget goes.
  target->installEventFilter(new KeyPressFilter(target, singleByteMask, doubleByteMask));
}

void InstallNumericKeyFilter(QWidget* box) {
  InstallKeyPressFilter(box, kNumericSingleByteMask, kNumericDoubleByteMask);
}

}  // namespace bv
