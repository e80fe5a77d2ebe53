#pragma once
// The places on the sample page RP1030 of a screen print: the main window's picture above
// (Picture1), the printed window's picture below it (Image1) in its frame (Picture2), each
// shown whole at its own proportions. Pictures that fit the design's places keep the design;
// a larger picture widens or heightens its place and the page with it, as far as the page
// fits the room a window has on the screen. A page at that room's edge gives up its white
// margins there (the ones right of and below the pictures first, then the left one), and a
// window's picture larger still is scaled down, its proportions kept, until it fits.
#include <QRect>
#include <QSize>

namespace bv {

struct SamplePageLayout {
  QSize page;
  QRect mainPicture;    // Picture1, on the page
  QRect frame;          // Picture2, on the page
  QSize windowPicture;  // Image1, at the frame's top left: the picture's size, or scaled down
};

// The layout for pictures of the given sizes (pixels) on a page that may take up to `room`.
SamplePageLayout LayOutSamplePage(const QSize& mainPicture, const QSize& windowPicture, const QSize& room);

}  // namespace bv
