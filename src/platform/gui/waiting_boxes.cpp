/*
 * Keeps the boxes that wait for their answer in one list, shared by WaitingBox, InWaitingBox and
 * HoldsWaitingBox. A WaitingBox adds its box when made and removes it when destroyed, then tells
 * the one listener. Entries are QPointers, so a deleted box reads as null and is dropped at the
 * next removal.
 */
#include "platform/gui/waiting_boxes.h"

#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <vector>

namespace bv {

namespace {

// The boxes waiting, the latest last (a box opened over a box that waits).
std::vector<QPointer<QWidget>>& waiting() {
  static std::vector<QPointer<QWidget>> boxes;
  return boxes;
}

BoxAnsweredListener& listener() {
  static BoxAnsweredListener told = nullptr;
  return told;
}

bool isWaiting(const QObject* object) {
  const std::vector<QPointer<QWidget>>& boxes = waiting();
  return std::any_of(boxes.begin(), boxes.end(), [object](const QPointer<QWidget>& box) { return box == object; });
}

// The walk starts at object itself, so an object lies in itself.
bool lies(const QObject* object, const QObject* in) {
  for (; object; object = object->parent())
    if (object == in) return true;
  return false;
}

}  // namespace

WaitingBox::WaitingBox(QWidget* box) : box_(box) { waiting().emplace_back(box); }

WaitingBox::~WaitingBox() {
  std::vector<QPointer<QWidget>>& boxes = waiting();
  // Searching from the back removes the latest entry for the box, e.g. [A, B, A] becomes [A, B].
  // std::next(it).base() is the forward iterator at that same element.
  const auto it = std::find(boxes.rbegin(), boxes.rend(), box_);
  if (it != boxes.rend()) boxes.erase(std::next(it).base());
  std::erase_if(boxes, [](const QPointer<QWidget>& box) { return box.isNull(); });
  // The listener runs after the box has left the list, so a check it makes no longer counts that
  // box.
  if (listener()) listener()();
}

bool InWaitingBox(const QObject* object) {
  for (; object; object = object->parent())
    if (isWaiting(object)) return true;
  return false;
}

bool HoldsWaitingBox(const QWidget* window) {
  if (!window) return false;
  const std::vector<QPointer<QWidget>>& boxes = waiting();
  return std::any_of(boxes.begin(), boxes.end(), [window](const QPointer<QWidget>& box) {
    // The window itself is excluded: a waiting box counts only when it lies in the window, not
    // when it is the window.
    return box && box.data() != window && lies(box.data(), window);
  });
}

void SetBoxAnsweredListener(BoxAnsweredListener told) { listener() = told; }

}  // namespace bv
