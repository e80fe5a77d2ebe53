#pragma once
// The texts of the main window's six pattern labels L_PTN(0) to L_PTN(5): the captions
// beside the snapshot choices and the adjusted pattern of the race ("出走パターン " and the
// code, in L_PTN(5)), which other subsystems read back as the race's pattern label. The
// main window shows them and follows every change.
#include <QObject>
#include <QString>
#include <array>

namespace bv {

class PatternLabels : public QObject {
  Q_OBJECT
 public:
  static constexpr int kCount = 6;
  static constexpr int kAdjusted = 5;  // the label of the race's adjusted pattern

  PatternLabels();
  const QString& caption(int i) const { return captions_[i]; }
  bool visible(int i) const { return visible_[i]; }
  void setCaption(int i, const QString& caption);
  void setVisible(int i, bool visible);
  // The design captions ("99HiHi", "ADJ-PTN : 99HiHi"), all visible.
  void reset();

 signals:
  void changed();

 private:
  std::array<QString, kCount> captions_;
  std::array<bool, kCount> visible_{};
};

PatternLabels& patternLabels();

// Replaces the level codes of the six captions by their letters (Hi A, Me B, ML C, Lo D),
// in place: a caption already encoded stays as it is.
void EncodePatternLabels(PatternLabels& labels);

}  // namespace bv
