/*
 * Keeps the run's single RP1700 model as a function-local static, built on the first call, and
 * holds the helpers that score and count judgement marks and read numbers from label captions.
 */
#include "analysis/judgement/comprehensive_window.h"

#include "platform/number_text.h"
#include "platform/vb_strings.h"

namespace bv {

ComprehensiveWindow& comprehensiveWindow() {
  static ComprehensiveWindow w;
  return w;
}

qint16 ScoreMark(const QString& text) {
  const QString t = vb::Trim(text);
  if (t.isEmpty()) return 65;
  if (t == QStringLiteral("△")) return 30;
  if (t == QStringLiteral("○")) return 20;
  if (t == QStringLiteral("●")) return 10;
  return 0;
}

// Unlike ScoreMark, this compares the text untrimmed, so a mark with surrounding spaces is not
// counted; any other text leaves all three counters unchanged.
void CountMark(const QString& text, qint16& filled, qint16& open, qint16& triangle) {
  if (text == QStringLiteral("●")) ++filled;
  else if (text == QStringLiteral("○")) ++open;
  else if (text == QStringLiteral("△")) ++triangle;
}

std::optional<int> LabelNumber(const QString& caption) {
  const QString t = vb::Trim(caption);
  if (t.isEmpty()) return std::nullopt;
  return readWholeNumber(t);
}

std::optional<float> LabelSingle(const QString& caption) {
  const QString t = vb::Trim(caption);
  // Numeric by the same rule as LabelNumber (no "inf" or "nan").
  if (t.isEmpty() || !readWholeNumber(t)) return std::nullopt;
  bool ok = false;
  const float v = t.toFloat(&ok);
  if (!ok) return std::nullopt;
  return v;
}

}  // namespace bv
