// This test program's boxes wrap their texts at half the screen's width: its tests run on Qt's
// own offscreen screen, 800 pixels wide, not on the 1600 x 1000 screen of the other programs.
namespace bv::test {
extern const bool kQtsOwnScreen;
const bool kQtsOwnScreen = true;
}  // namespace bv::test
