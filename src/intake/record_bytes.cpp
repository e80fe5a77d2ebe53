/*
 * Gives byte-position access to fixed-length records. RecordReader slices its bytes at 1-based
 * positions, clipping at the end; RecordBuilder starts from a blank record and overwrites bytes in
 * place, never growing it. Text goes through code page 932 both ways, so widths count bytes, not
 * characters.
 */
#include "intake/record_bytes.h"

#include "platform/codec.h"

namespace bv {

QByteArray RecordReader::raw(int pos, int width) const { return view(pos, width).toByteArray(); }

QByteArrayView RecordReader::view(int pos, int width) const {
  // A position below 1, a width of 0 or less, or a start past the end gives an empty view. An
  // overlong width is cut: a 10-byte record read at 9 with width 5 gives bytes 9 and 10.
  if (pos < 1 || width <= 0 || pos > bytes_.size()) return QByteArrayView();
  return QByteArrayView(bytes_).sliced(pos - 1, qMin<qsizetype>(width, bytes_.size() - (pos - 1)));
}

QString RecordReader::text(int pos, int width) const { return fromCp932(raw(pos, width)); }

RecordBuilder::RecordBuilder(int length, bool withCrLf) : bytes_(qMax(0, length), ' ') {
  if (withCrLf && length >= 2) {
    bytes_[length - 2] = '\r';
    bytes_[length - 1] = '\n';
  }
}

RecordBuilder& RecordBuilder::raw(int pos, const QByteArray& value) {
  for (int i = 0; i < value.size(); ++i) {
    const int at = pos - 1 + i;
    if (at < 0 || at >= bytes_.size()) break;
    bytes_[at] = value[i];
  }
  return *this;
}

RecordBuilder& RecordBuilder::text(int pos, int width, const QString& value) {
  QByteArray b = toCp932(value);
  if (b.size() > width) b.truncate(width);
  while (b.size() < width) b.append(' ');
  return raw(pos, b);
}

RecordBuilder& RecordBuilder::number(int pos, int width, long long value) {
  QByteArray digits = QByteArray::number(value < 0 ? -value : value);
  while (digits.size() < width - (value < 0 ? 1 : 0)) digits.prepend('0');
  if (value < 0) digits.prepend('-');
  return raw(pos, digits.right(width));
}

RecordBuilder& RecordBuilder::fill(int pos, int width, char c) {
  return raw(pos, QByteArray(qMax(0, width), c));
}

}  // namespace bv
