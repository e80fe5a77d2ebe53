#include "kit/gui/design_font.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include "platform/gui/application_event_filter.h"

namespace bv {

QStringList DesignFamilies() {
  return {QStringLiteral("DejaVu Sans"), QStringLiteral("Noto Sans CJK JP")};
}

QStringList DesignFixedFamilies() {
  return {QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Noto Sans Mono CJK JP")};
}

QFont DesignFont(int pixels) {
  QFont font;
  font.setFamilies(DesignFamilies());
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(pixels);
  return font;
}

QFont DesignFixedFont(int pixels) {
  QFont font;
  font.setFamilies(DesignFixedFamilies());
  font.setStyleHint(QFont::TypeWriter);
  font.setFixedPitch(true);
  font.setPixelSize(pixels);
  return font;
}

namespace {

// Sets the design font back whenever another than this keeper sets the application's font,
// for the whole application or for a kind of widget. Qt tells either with the event
// ApplicationFontChange, sent to the application for its font and to every widget whose font
// it changes; a font given to a kind of widget none of which lives yet reaches the first one
// when it is polished. The keeper answers the first notice that finds a font other than the
// design's, before that widget is drawn again, and the notices of its own setting find the
// design font: one setting back per foreign one, never a loop.
class DesignFontKeeper : public ApplicationEventFilter {
 public:
  void setDesignFont() {
    setting_ = true;
    // Without a class name the font replaces the application's and clears the fonts a
    // platform theme set for kinds of widgets.
    QApplication::setFont(design_);
    setting_ = false;
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    if ((type != QEvent::ApplicationFontChange && type != QEvent::Polish) || setting_) return false;
    if (type == QEvent::Polish && !watched->isWidgetType()) return false;
    const QFont given = watched->isWidgetType() ? QApplication::font(static_cast<QWidget*>(watched))
                                                : QApplication::font();
    if (given != design_) setDesignFont();
    return false;
  }

 private:
  const QFont design_ = DesignFont();
  bool setting_ = false;
};

}  // namespace

void UseDesignFontForApplication() { ApplicationFilterOnce<DesignFontKeeper>().setDesignFont(); }

}  // namespace bv
