/*
 * Holds the six pattern-label captions and visibilities. The setters emit changed only on a real
 * change, while reset always emits. EncodePatternLabels rewrites every caption through
 * EncodePatternCaption via setCaption, so a caption that stays the same raises no signal.
 */
#include "analysis/snapshots/pattern_labels.h"

#include "analysis/snapshots/race_pattern.h"

namespace bv {

// No receiver can be connected yet.
PatternLabels::PatternLabels() { reset(); }

void PatternLabels::setCaption(int i, const QString& caption) {
  if (captions_[i] == caption) return;
  captions_[i] = caption;
  emit changed();
}

void PatternLabels::setVisible(int i, bool visible) {
  if (visible_[i] == visible) return;
  visible_[i] = visible;
  emit changed();
}

void PatternLabels::reset() {
  for (int i = 0; i < kCount; ++i) {
    captions_[i] = i == kAdjusted ? QStringLiteral("ADJ-PTN : 99HiHi") : QStringLiteral("99HiHi");
    visible_[i] = true;
  }
  emit changed();
}

PatternLabels& patternLabels() {
  static PatternLabels labels;
  return labels;
}

void EncodePatternLabels(PatternLabels& labels) {
  for (int i = 0; i < PatternLabels::kCount; ++i)
    labels.setCaption(i, EncodePatternCaption(labels.caption(i)));
}

}  // namespace bv
