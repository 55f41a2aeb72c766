#pragma once
// The embedded web view as the quick view sees it. The module vt_quickview
// (built with Qt WebEngine, loaded on first use) exports
//   extern "C" QuickViewPage* vtCreateQuickViewPage(QWidget* parent);
// The page is its own widget: deleting the widget deletes the page. The widget
// emits loadFinished(bool) when a page has loaded.

#include <QString>
#include <QUrl>
#include <QVariant>
#include <functional>

class QWidget;

namespace vt {

class QuickViewPage {
 public:
  virtual ~QuickViewPage() = default;
  virtual QWidget* widget() = 0;
  virtual void navigate(const QUrl& url) = 0;
  virtual void refresh() = 0;
  // Runs a script in the shown page; done receives its result.
  virtual void evaluate(const QString& script, std::function<void(const QVariant&)> done) = 0;
};

using CreateQuickViewPageFunction = QuickViewPage* (*)(QWidget* parent);

}  // namespace vt
