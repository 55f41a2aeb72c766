#pragma once
// Quick Publish (frmQuickPublish): uploads the active document and the local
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

class frmQuickPublish : public QDialog, private PublishView {
  Q_OBJECT
 public:
  // source: the active edit window's caption (empty without one). steps give
  // the web root dialog and the site dialog.
  frmQuickPublish(Program& program, const QString& source, const PublishingSteps& steps,
                  QWidget* parent = nullptr);
  ~frmQuickPublish() override;

  // The controls, by their names.
  QPushButton* cmdClose;
  QPushButton* cmdPublish;
  QToolButton* cmdResize;
  QWidget* pnlSrc;
  QGroupBox* fraSource;
  QLineEdit* txtSourceFile;
  QPushButton* cmdBrowse;
  QGroupBox* fraDest;
  QLineEdit* txtDestFile;
  QComboBox* lstSites;
  QWidget* pnlProgress;
  QProgressBar* prgBar;
  QLabel* lblPercent;
  ElidedLabel* lblBytes;
  QPushButton* cmdCancelXfer;
  QWidget* pnlOptions;
  QCheckBox* chkStripWebroot;
  QCheckBox* chkConvertToLower;
  QCheckBox* chkUseFullPath;
  QCheckBox* chkShowAllFiles;
  QRadioButton* optText;
  QRadioButton* optBinary;
  QRadioButton* optAuto;
  QPushButton* cmdWebRoot;
  QPushButton* cmdDefineSites;
  QGroupBox* pnlFiles;
  QListWidget* lstRfiles;
  QPushButton* cmdSelectAll;
  QPushButton* cmdDeselectAll;
  QPushButton* cmdCancelSearch;

  FtpClient& client() { return m_client; }
  // The remote path of the source as the options say.
  QString RemotePathFor(const QString& localPath) const;
  // Fills the referenced-files list from the source.
  void FindReferencedFiles();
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

// Opens the window (after PreparePublishing has agreed). The window deletes
// itself when closed.
frmQuickPublish* ShowQuickPublish(Program& program, const QString& source, const PublishingSteps& steps,
                                  QWidget* parent);

}  // namespace vt
