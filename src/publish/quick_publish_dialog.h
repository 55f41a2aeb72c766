#pragma once
// Quick Publish (QuickPublishDialog): uploads the active document and the local
// files it references to the current site in one step. Not modal.

#include <QDialog>
#include <QElapsedTimer>
#include <QString>

#include "publish/ftp_client.h"
#include "publish/prepare_publishing.h"
#include "publish/publisher.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QToolButton;
class QWidget;

namespace vt {

class ElidedLabel;
class Program;

class QuickPublishDialog : public QDialog, private PublishView {
  Q_OBJECT
 public:
  // source: the active edit window's caption (empty without one). steps give
  // the web root dialog and the site dialog.
  QuickPublishDialog(Program& program, const QString& source, const PublishingSteps& steps,
                  QWidget* parent = nullptr);
  ~QuickPublishDialog() override;

  // The controls, by their names.
  QPushButton* closeButton;
  QPushButton* publishButton;
  QToolButton* resizeButton;
  QWidget* pnlSrc;
  QGroupBox* sourceGroup;
  QLineEdit* sourceFileEdit;
  QPushButton* browseButton;
  QGroupBox* destGroup;
  QLineEdit* destFileEdit;
  QComboBox* sitesCombo;
  QWidget* pnlProgress;
  QProgressBar* prgBar;
  QLabel* percentLabel;
  ElidedLabel* bytesLabel;
  QPushButton* cancelXferButton;
  QWidget* pnlOptions;
  QCheckBox* stripWebrootCheckBox;
  QCheckBox* convertToLowerCheckBox;
  QCheckBox* useFullPathCheckBox;
  QCheckBox* showAllFilesCheckBox;
  QRadioButton* textRadioButton;
  QRadioButton* binaryRadioButton;
  QRadioButton* autoRadioButton;
  QPushButton* webRootButton;
  QPushButton* defineSitesButton;
  QGroupBox* pnlFiles;
  QListWidget* rfilesList;
  QPushButton* selectAllButton;
  QPushButton* deselectAllButton;
  QPushButton* cancelSearchButton;

  FtpClient& client() { return m_client; }
  // The remote path of the source as the options say.
  QString remotePathFor(const QString& localPath) const;
  // Fills the referenced-files list from the source.
  void findReferencedFiles();
  // "&Publish".
  void publish();
  // Follows the program's tool-tip option.
  void applyToolTips(bool on);
  bool transferring() const { return m_transferring; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void reject() override;

 private:
  // PublishView
  void setBytesText(const QString& text) override;
  void setPercent(int percent) override;
  void setBusy(bool busy) override;
  void holdMessage(int milliseconds) override;
  void serveEvents() override;

  void chooseSite(int index);
  void takeSiteValues();
  void recomputeDestination();
  void browse();
  void cancelTransfer();
  void rememberOptions();
  void setExpanded(bool expanded);
  void fitHeight();
  void endTransferDisplay();
  bool siteComplete() const;
  void warn(const QString& text);
  // Every control but Cancel and Close, while a transfer runs.
  void setControlsEnabled(bool on);
  bool connectToSite(const SiteDefinition& site, const SiteConnection& connection);

  Program& m_program;
  PublishingSteps m_steps;
  FtpClient m_client;
  Publisher m_publisher;
  bool m_transferring = false;
  bool m_connecting = false;
  bool m_closePending = false;
  int m_busyDepth = 0;
  QElapsedTimer m_fileClock;  // since the current file started
};

// Opens the window (after preparePublishing has agreed). The window deletes
// itself when closed.
QuickPublishDialog* showQuickPublish(Program& program, const QString& source, const PublishingSteps& steps,
                                  QWidget* parent);

}  // namespace vt
