#pragma once
// Fixed-length records of the racing-data service: fields stand at 1-based byte positions
// of the code page 932 form, so a kanji name before a field never shifts it. Readers and
// writers of records (the converters, the link store, the demo data generator and the
// tests) address fields only through these two classes.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace bv {

class RecordReader {
 public:
  RecordReader() = default;
  explicit RecordReader(QByteArray bytes) : bytes_(std::move(bytes)) {}
  // Bytes at 1-based position pos, width bytes; what lies past the end is left out.
  QByteArray raw(int pos, int width) const;
  // The same bytes, without a copy.
  QByteArrayView view(int pos, int width) const;
  // The same bytes as text (code page 932).
  QString text(int pos, int width) const;
  // The record type: bytes 1-2.
  QString type() const { return text(1, 2); }
  int length() const { return static_cast<int>(bytes_.size()); }
  const QByteArray& bytes() const { return bytes_; }

 private:
  QByteArray bytes_;
};

class RecordBuilder {
 public:
  // A record of length bytes (CR LF included when the record has them), every byte a
  // blank, ending in CR LF when withCrLf.
  explicit RecordBuilder(int length, bool withCrLf = true);
  // Writes the text's code page 932 bytes at pos, cut or padded with blanks to width.
  RecordBuilder& text(int pos, int width, const QString& value);
  // Writes a whole number right-aligned with leading zeros in width bytes.
  RecordBuilder& number(int pos, int width, long long value);
  // Writes raw bytes at pos (cut to the record's end).
  RecordBuilder& raw(int pos, const QByteArray& value);
  // Fills width bytes at pos with one byte.
  RecordBuilder& fill(int pos, int width, char c);
  const QByteArray& bytes() const { return bytes_; }

 private:
  QByteArray bytes_;
};

}  // namespace bv
