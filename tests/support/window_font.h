#pragma once
// A window whose rows grow with its font: a larger font makes it taller and wider.
#include <gtest/gtest.h>

#include <QWidget>

namespace bv::test {

inline void ExpectGrowsWithItsFont(QWidget& window) {
  const QSize designed = window.size();
  QFont large = window.font();
  if (large.pixelSize() > 0)
    large.setPixelSize(large.pixelSize() * 8 / 5);
  else
    large.setPointSizeF(large.pointSizeF() * 1.6);
  window.setFont(large);
  EXPECT_GT(window.height(), designed.height());
  EXPECT_GT(window.width(), designed.width());
}

}  // namespace bv::test
