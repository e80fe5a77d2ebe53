#pragma once
// The purchases whose KL lines a clear of the planners' purchase list (全消去 answered はい)
// may have taken out of the day file: the ids of the purchase journal's records at each
// moment the user answered はい to the clear's question. A purchase made after the last
// such answer is in none of them.
#include <QSet>
#include <QString>

namespace bv::test {

class ListClears {
 public:
  // A message box answered はい, told at that moment (before the program acts on it).
  void answeredYes(const QString& text);
  const QSet<QString>& purchasesBefore() const { return purchasesBefore_; }

 private:
  QSet<QString> purchasesBefore_;
};

}  // namespace bv::test
