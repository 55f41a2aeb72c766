// The Site Assistant in the main window: "Site &Assistant..." of both Publish
// menus (Ctrl+F4 in an edit window) and the right button of the Publish
// button, each after the checks before publishing.
#include <QPointer>

#include "app/command_table.h"
#include "app/feature.h"
#include "editor/documents.h"
#include "editor/edit_window.h"
#include "publish/prepare_publishing.h"
#include "publish/publishing_steps.h"
#include "publish/site_assistant/site_assistant_window.h"
#include "publish/site_def_dialog.h"
#include "settings/program.h"
#include "settings/select_directory_dialog.h"
#include "settings/window_helpers.h"

namespace vt {

namespace {

class SiteAssistantFeature : public Feature {
 public:
  void registerCommands(FeatureHost& host) override {
    CommandTable& t = host.commands();
    t.add({.id = "SiteAssistant", .caption = "Site &Assistant...", .run = [this, &host] { open(host); }});
    t.add({.id = "SiteAssistantFromEditMenu", .caption = "Site &Assistant...", .shortcut = Qt::CTRL | Qt::Key_F4,
           .run = [this, &host] { open(host); }});
  }

  void start(FeatureHost& host) override {
    // The Publish button is the publish feature's row; its right button opens
    // this window. Set once every row exists, whatever the order of features.
    if (Command* publish = host.commands().find(QStringLiteral("LowerToolBarButton(0)")))
      publish->runRight = [this, &host] { open(host); };
  }

  void applyToolTips(bool on) override {
    if (m_window) m_window->applyToolTips(on);
  }

  void shutdown(FeatureHost&) override {
    if (m_window) m_window->close();
  }

 private:
  void open(FeatureHost& host) {
    if (m_window) {
      m_window->raise();
      m_window->activateWindow();
      return;
    }
    const PublishingSteps steps = publishingStepsFor(host);
    if (!preparePublishing(host.program(), steps)) return;
    m_window = new SiteAssistantWindow(host.program(), steps, host.mainWindow());
    m_window->setWindowFlag(Qt::Window, true);
    m_window->applyToolTips(host.toolTipsOn());
    centerOnScreen(m_window);
    m_window->show();
  }

  QPointer<SiteAssistantWindow> m_window;
};

}  // namespace

std::unique_ptr<Feature> makeSiteAssistantFeature() { return std::make_unique<SiteAssistantFeature>(); }

}  // namespace vt
