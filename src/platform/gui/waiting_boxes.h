#pragma once
// The message boxes, questions and input boxes of the messages layer that wait for their
// answer (platform/gui/dialog_messages.h). Each is a child of the window it belongs to
// (platform/gui/dialog_owner.h) and lives on the stack of the code that asked: a window
// deleted while such a box waits would free the box inside its own event loop. So the
// deletion of a program window (kit/gui/window_deletion.h) asks here whether a box waits in
// it, leaves such a box and its buttons working, and is told when a box has been answered.
class QObject;
class QWidget;

namespace bv {

// Held by the box's handler from before the box is shown until its answer has been given.
class WaitingBox {
 public:
  explicit WaitingBox(QWidget* box);
  // The box no longer waits: the listener is told, while the box itself is still there.
  ~WaitingBox();
  WaitingBox(const WaitingBox&) = delete;
  WaitingBox& operator=(const WaitingBox&) = delete;

 private:
  QWidget* box_;
};

// The object is a box that waits for its answer, or lies in one (its buttons, its text).
bool InWaitingBox(const QObject* object);
// A box that waits for its answer lies in the window (a child of it, or of a window in it).
bool HoldsWaitingBox(const QWidget* window);
// Told each time a box has been answered (one listener; nullptr: none).
using BoxAnsweredListener = void (*)();
void SetBoxAnsweredListener(BoxAnsweredListener listener);

}  // namespace bv
