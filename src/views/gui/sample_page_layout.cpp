#include "views/gui/sample_page_layout.h"

#include <algorithm>

#include "kit/gui/twips.h"

namespace bv {

namespace {

// The design's places, twips: the page, the main window's picture and the frame.
constexpr int kPageWidth = 15405;
constexpr int kPageHeight = 11145;
constexpr int kLeft = 30;
constexpr int kMainTop = 30;
constexpr int kMainWidth = 15360;
constexpr int kMainHeight = 3570;
constexpr int kFrameTop = 3600;
constexpr int kFrameWidth = 15315;
constexpr int kFrameHeight = 7485;

}  // namespace

SamplePageLayout LayOutSamplePage(const QSize& mainPicture, const QSize& windowPicture, const QSize& room) {
  const int frameTop = px(kFrameTop);
  // The window's picture whole in the room left beside and below the main window's picture.
  QSize shown = windowPicture;
  const QSize pictureRoom(room.width(), room.height() - frameTop);
  if (shown.width() > pictureRoom.width() || shown.height() > pictureRoom.height())
    shown = shown.scaled(pictureRoom, Qt::KeepAspectRatio);

  const int mainWidth = std::max(px(kMainWidth), mainPicture.width());
  const QSize frame(std::max(px(kFrameWidth), shown.width()), std::max(px(kFrameHeight), shown.height()));
  // The design's white margins: left of both pictures, right of each and below the frame.
  const int left = px(kLeft);
  const int mainRight = px(kPageWidth - kLeft - kMainWidth);
  const int frameRight = px(kPageWidth - kLeft - kFrameWidth);
  const int frameBelow = px(kPageHeight - kFrameTop - kFrameHeight);

  SamplePageLayout layout;
  const int widest = std::max(mainWidth, frame.width());
  const int width = left + std::max(mainWidth + mainRight, frame.width() + frameRight);
  // At the room's edge the right margins go first, then as much of the left one as it must.
  const int shownLeft = width <= room.width() ? left : std::clamp(room.width() - widest, 0, left);
  layout.page = QSize(std::min(width, std::max(room.width(), widest)),
                      std::min(frameTop + frame.height() + frameBelow, std::max(room.height(), frameTop + frame.height())));
  layout.mainPicture = QRect(shownLeft, px(kMainTop), mainWidth, px(kMainHeight));
  layout.frame = QRect(QPoint(shownLeft, frameTop), frame);
  layout.windowPicture = shown;
  return layout;
}

}  // namespace bv
