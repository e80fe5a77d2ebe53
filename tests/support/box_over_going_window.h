#pragma once
// A box of the messages layer that waits in a window which the program has deleted
// meanwhile (a step that ran while the box waited): the window is still there but hidden,
// going once the box has been answered, and the box stays in front; the user answers it by
// its own button.
#include <gtest/gtest.h>

#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

#include "support/user_input.h"

namespace bv::test {

template <class Window>
void AnswerTheBoxOverAGoingWindow(QMessageBox& box, const QPointer<Window>& window,
                                  QMessageBox::StandardButton button) {
  EXPECT_FALSE(window.isNull());
  EXPECT_TRUE(window && !window->isVisible());
  EXPECT_TRUE(box.isVisible());
  UserClicksOnWindow(box.button(button));
  EXPECT_FALSE(box.isVisible()) << "the box's button did not answer it";
  if (box.isVisible()) box.done(button);  // closed all the same, so that the test goes on
}

}  // namespace bv::test
