#pragma once
// A control array: controls of one kind addressed by their indices, which may have gaps
// (Image1 has 0..57, 72, 73, 76 and 77). Reading a missing index gives nullptr.
#include <QList>
#include <QMap>

namespace bv {

template <class T>
class ControlArray {
 public:
  T* operator()(int index) const { return controls_.value(index, nullptr); }
  void add(int index, T* control) { controls_.insert(index, control); }
  bool has(int index) const { return controls_.contains(index); }
  QList<int> indices() const { return controls_.keys(); }
  QList<T*> controls() const { return controls_.values(); }

 private:
  QMap<int, T*> controls_;
};

}  // namespace bv
