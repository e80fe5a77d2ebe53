#pragma once
// A fresh program folder for one test, removed afterwards; the settings store and the
// clock are reset with it.
#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace bv::test {

class TempHome {
 public:
  TempHome();
  ~TempHome();
  QString path() const { return dir_.path(); }
  // Path of a file relative to the program folder.
  QString file(const QString& relative) const { return dir_.filePath(relative); }

 private:
  QTemporaryDir dir_;
};

// Writes the lines as code page 932 with CR LF ends.
void writeCp932Lines(const QString& path, const QStringList& lines);
// Reads a code page 932 file as lines.
QStringList readCp932Lines(const QString& path);
// The bytes of a file (empty when it cannot be read).
QByteArray readBytes(const QString& path);
// Path of a file under tests/fixtures.
QString fixture(const QString& relative);

}  // namespace bv::test
