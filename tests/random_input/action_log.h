#pragma once
// The log of a random-input run: one line per action, per answer to a message and per
// event of the run, written to its file as it happens (flushed, so that a crash leaves
// every line before it) and kept in memory, whose last lines a failure prints.
#include <QFile>
#include <QString>
#include <QStringList>

namespace bv::test {

class ActionLog {
 public:
  // Writes to the file at path (made anew); an empty path keeps the lines in memory only.
  explicit ActionLog(const QString& path);
  void line(const QString& text);
  QString path() const { return file_.fileName(); }
  // The last n lines, joined by line ends.
  QString tail(int n) const;
  // Sends the text to the standard error at once (also from the watchdog's thread).
  static void toStandardError(const QString& text);

 private:
  QFile file_;
  QStringList lines_;
};

}  // namespace bv::test
