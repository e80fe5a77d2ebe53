#pragma once
// The data management window DATA_K: the race dates that have a day file (T_List), every
// race date of the calendar with where its data stands (N_List), and a folder tree to
// browse for day files, for example a backup place (Dir1, the files File1, their dates
// R_List). A second folder tree (Dir2) is only for looking. Its buttons change no data:
// two announce their action in a message, one closes the window, the others do nothing.
// The lists are filled once, when the window is made; R_List is filled when the user
// chooses a folder. Closing the window shows the main window again.
#include <QFileSystemModel>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QTreeView>
#include <QWidget>

#include "kit/gui/control_array.h"

namespace bv {

class DATA_K : public QWidget {
  Q_OBJECT
 public:
  explicit DATA_K(QWidget* parent = nullptr);

  ControlArray<QGroupBox> Frame1;
  QListWidget* T_List = nullptr;  // 現存データリスト
  QListWidget* N_List = nullptr;  // 年間データリスト
  QListWidget* R_List = nullptr;  // the dates of the day files in Dir1's folder
  QTreeView* Dir1 = nullptr;      // the browsing place: one tree over every drive and folder
  QTreeView* Dir2 = nullptr;      // a second tree, without handlers
  QListWidget* File1 = nullptr;   // the "*.data" files of Dir1's folder (not shown)
  ControlArray<QPushButton> Co_M;

  // The folder chosen in Dir1 (the program folder at first).
  QString dir1Path() const;
  // Makes `folder` Dir1's folder, as the user's choice does; a folder that does not exist
  // changes nothing.
  void setDir1Path(const QString& folder);

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Form_Load();
  void Dir1_Change();
  void Co_M_Click(int index);

  QFileSystemModel* folders_ = nullptr;
  QList<QTreeView*> following_;  // the trees that keep the program folder in view
  QTimer scrollHome_;
};

// Registers DATA_K with the form registry.
void RegisterDataManagementForms();

}  // namespace bv
