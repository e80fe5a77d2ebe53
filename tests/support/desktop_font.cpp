#include "support/desktop_font.h"

#include <QApplication>
#include <QFont>

namespace bv::test {

void SetDesktopFontAsAThemeDoes(const QString& familyAndPoints) {
  if (familyAndPoints.isEmpty()) return;
  const QStringList parts = familyAndPoints.split(QLatin1Char(','));
  QFont font(parts.value(0));
  font.setPointSizeF(parts.value(1, QStringLiteral("10")).toDouble());
  QApplication::setFont(font);
  // The kinds of widgets a theme gives fonts of their own (Qt's class names for them).
  for (const char* kind : {"QMenu", "QMenuBar", "QLabel", "QPushButton", "QCheckBox", "QRadioButton",
                           "QAbstractItemView", "QHeaderView", "QMessageBox", "QTipLabel",
                           "QComboMenuItem", "QComboLineEdit"})
    QApplication::setFont(font, kind);
}

}  // namespace bv::test
