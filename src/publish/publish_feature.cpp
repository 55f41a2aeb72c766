// Publishing in the main window: Quick Publish from the menus, F4 and the
// Publish button, the web root and the site definitions.
#include <QPointer>

#include "app/command_line_mode.h"
#include "app/command_table.h"
#include "app/feature.h"
#include "app/menu_layout.h"
#include "editor/documents.h"
#include "editor/edit_control.h"
#include "editor/edit_window.h"
#include "editor/insertion.h"
#include "publish/prepare_publishing.h"
#include "publish/publish_cli.h"
#include "publish/publishing_steps.h"
#include "publish/quick_publish_dialog.h"
#include "publish/site_def_dialog.h"
#include "settings/helpers.h"
#include "settings/program.h"
#include "settings/program_info.h"
#include "settings/select_directory_dialog.h"

namespace vt {

namespace {

// "Insert web root": the file URL of the local web root at the selection.
void insertWebRoot(Program& program, EditControl* control) {
  // A null control, which the command's lambda passes when no edit window is active, inserts
  // nothing.
  if (!control) return;
  const QString root = forwardSlashesOnly(program.options.webRoot);
  QString prefix = tagCase(program, QStringLiteral("file:///"));
  // An absolute local path already begins with "/", so the URL takes two slashes.
  if (root.startsWith(QLatin1Char('/'))) prefix.chop(1);
  // The guard lives until the function returns, so it covers the whole insertion.
  PaintingOff off(control);
  insertTaggedText(insertionOf(program), control, prefix + root);
}

// The "Created with" link to the maker's page.
void insertCreatedWithLink(Program& program, EditControl* control) {
  if (!control) return;
  // Only the two tags pass through tagCase. The quotes, the address, the product name and the link
  // text stay as written.
  insertTaggedText(insertionOf(program), control,
                   tagCase(program, QStringLiteral("<A HREF=")) + QLatin1Char('"') +
                       QString::fromLatin1(MakerAddress) + QStringLiteral("\">This page was created with ") +
                       QString::fromLatin1(ProductName) + tagCase(program, QStringLiteral("</A>")));
}

// Registers the publishing commands and their menu and toolbar rows, and keeps at most one Quick
// Publish dialog open at a time.
class PublishFeature : public Feature {
 public:
  void registerCommands(FeatureHost& host) override {
    CommandTable& t = host.commands();
    // Quick Publish, its F4 twin in the edit menu and the toolbar button all run openQuickPublish,
    // so any of them brings an open dialog forward instead of opening a second one.
    t.add({.id = "QuickPublish", .caption = "&Quick Publish", .run = [this, &host] { openQuickPublish(host); }});
    t.add({.id = "QuickPublishFromEditMenu", .caption = "Quick &Publish...", .shortcut = Qt::Key_F4,
           .run = [this, &host] { openQuickPublish(host); }});
    t.add({.id = "SetWebRoot", .caption = "Set local &web root...",
           .run = [&host] { setWebRoot(host.program(), publishingStepsFor(host)); }});
    t.add({.id = "DefineRemoteSites", .caption = "Define &remote sites...",
           .run = [&host] { showSiteDefinitions(host.program(), host.mainWindow()); }});
    // The right button belongs to the Site Assistant.
    t.add({.id = "LowerToolBarButton(0)", .caption = "Publish", .tip = "Quick Publish (Right-button: Site Assistant)",
           .flags = cmd::PressGuarded | cmd::MouseUp, .run = [this, &host] { openQuickPublish(host); }});
    // The active window is looked up each time a command runs, not when the commands are
    // registered. The commands therefore act on whichever window is active at that moment, and get
    // null when none is.
    auto control = [&host] { return host.activeEditWindow() ? host.activeEditWindow()->editControl() : nullptr; };
    t.add({.id = "InsertWebRoot", .caption = "Insert &web root", .shortcut = Qt::CTRL | Qt::Key_W,
           .flags = cmd::NeedsWindow, .run = [&host, control] { insertWebRoot(host.program(), control()); }});
    t.add({.id = "CreatedWithLink", .caption = "Insert \"Created with ... \" link ", .flags = cmd::NeedsWindow,
           .run = [&host, control] { insertCreatedWithLink(host.program(), control()); }});

    // The Site Assistant's entries are rows of its own feature.
    MenuLayout& l = host.layout();
    // The ">&Setup" entry matches the submenu laid out in the next row under
    // "main/&Publish/&Setup". The edit menu repeats the same pair of rows.
    l.add("main/&Publish", "publish", {"QuickPublish", "SiteAssistant", ">&Setup"});
    l.add("main/&Publish/&Setup", "", {"SetWebRoot", "DefineRemoteSites"});
    l.add("edit/&Publish", "publish", {"QuickPublishFromEditMenu", "SiteAssistantFromEditMenu", ">&Setup"});
    l.add("edit/&Publish/&Setup", "", {"SetWebRoot", "DefineRemoteSites"});
    l.add("edit/&Publish", "insert", {"InsertWebRoot", "CreatedWithLink"});
    l.add("toolbar/lower", "tools", {"LowerToolBarButton(0)"}, 0);
  }

  void applyToolTips(bool on) override {
    // m_window is a QPointer, so it reads null once the dialog has been destroyed. Calls here and
    // in shutdown only reach a dialog that still exists.
    if (m_window) m_window->applyToolTips(on);
  }

  void shutdown(FeatureHost&) override {
    if (m_window) m_window->close();
  }

 private:
  // When a dialog is already open, it is raised and focused and no checks run. Otherwise
  // preparePublishing must succeed before a dialog is shown; a refusal leaves m_window empty.
  void openQuickPublish(FeatureHost& host) {
    if (m_window) {
      m_window->raise();
      m_window->activateWindow();
      return;
    }
    const PublishingSteps steps = publishingStepsFor(host);
    if (!preparePublishing(host.program(), steps)) return;
    EditWindow* w = host.activeEditWindow();
    // Without an active edit window the dialog gets an empty caption.
    m_window = showQuickPublish(host.program(), w ? w->caption() : QString(), steps, host.mainWindow());
  }

  // The open Quick Publish dialog, or null when none is open or it has been closed and deleted.
  QPointer<QuickPublishDialog> m_window;
};

}  // namespace

// What the checks before publishing need, over the main window.
PublishingSteps publishingStepsFor(FeatureHost& host) {
  // Every step captures host by reference, so the steps must not outlive the host. Each step reads
  // the active window when it is called, not when the steps are built.
  PublishingSteps steps;
  steps.hasDocument = [&host] { return host.activeEditWindow() != nullptr; };
  steps.needsSaving = [&host] {
    EditWindow* w = host.activeEditWindow();
    // An untitled window counts as needing saving even when it is unmodified.
    return w && (w->modified() || w->isUntitled());
  };
  steps.isUntitled = [&host] {
    EditWindow* w = host.activeEditWindow();
    return w && w->isUntitled();
  };
  steps.save = [&host](bool saveAs) {
    EditWindow* w = host.activeEditWindow();
    // Saving with no active window reports failure instead of saving anything.
    if (!w) return false;
    return saveAs ? saveDocumentAs(host.program(), w) : saveDocument(host.program(), w);
  };
  steps.chooseWebRoot = [&host](const QString& start) {
    return selectWebRootDirectory(host.program(), host.mainWindow(), start);
  };
  steps.defineSites = [&host] { showSiteDefinitions(host.program(), host.mainWindow()); };
  return steps;
}

std::unique_ptr<Feature> makePublishFeature() { return std::make_unique<PublishFeature>(); }

// veltrane --publish SITE FILE...
CommandLineMode makePublishCommandLineMode() {
  return {.run = [](int argc, char** argv) { return runPublishCommandLine(argc, argv); }, .usage = publishCommandLineUsage};
}

}  // namespace vt
