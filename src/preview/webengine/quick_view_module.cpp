// The web view of the quick view, in a module of its own so that Qt WebEngine
// is loaded when a window first shows its page, never at start.
#include <QWebEnginePage>
#include <QWebEngineSettings>
#include <QWebEngineView>

#include "preview/quick_view_page.h"

namespace {

class WebQuickView : public QWebEngineView, public vt::QuickViewPage {
 public:
  explicit WebQuickView(QWidget* parent) : QWebEngineView(parent) {
    setObjectName(QStringLiteral("Browser1"));
    // The copy is a local file that may refer to pictures and pages beside it.
    settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, true);
    setContextMenuPolicy(Qt::NoContextMenu);
  }
  QWidget* widget() override { return this; }
  void navigate(const QUrl& url) override { load(url); }
  void refresh() override { reload(); }
  void evaluate(const QString& script, std::function<void(const QVariant&)> done) override {
    page()->runJavaScript(script, [done](const QVariant& v) {
      if (done) done(v);
    });
  }
};

}  // namespace

extern "C" Q_DECL_EXPORT vt::QuickViewPage* vtCreateQuickViewPage(QWidget* parent) {
  return new WebQuickView(parent);
}
