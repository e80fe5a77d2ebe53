#pragma once
// The race detail window RP7300: one race of the automatic run with its times, course,
// tickets and hits, and the course change while no ticket is chosen. It shows a
// RaceDetail; Me_Show fills it from the race's detail text and shows the window modeless.
// Either button and its close box close (unload) it, so that every race shown afresh gets a
// window of its own.
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QWidget>

#include "autorun/race_detail.h"
#include "kit/gui/control_array.h"

namespace bv {

class RP7300 : public QWidget {
  Q_OBJECT
 public:
  explicit RP7300(QWidget* parent = nullptr);

  QGroupBox* Frame1 = nullptr;
  QGroupBox* Frame2 = nullptr;
  QGroupBox* Frame3 = nullptr;
  ControlArray<QLabel> Label2;
  QTableWidget* MSFx = nullptr;
  ControlArray<QComboBox> Combo3;
  QLabel* Label1 = nullptr;
  ControlArray<QPushButton> Command1;
  QPlainTextEdit* Text1 = nullptr;

  const RaceDetail& detail() const { return detail_; }

 public slots:
  void Me_Show(const QString& text);

 private:
  void showDetail();
  RaceDetail detail_;
};

}  // namespace bv
