#pragma once
// SiteAssistantWindow: the two-pane FTP client for a whole site. The work itself
// is SiteSession's; the window shows the panes, the log and the progress of
// a transfer, and asks the user's questions through the Prompter.

#include <QDialog>
#include <QString>

#include "publish/ftp_client.h"
#include "publish/prepare_publishing.h"
#include "publish/site_assistant/site_session.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace vt {

class ElidedLabel;
class Program;

class SiteAssistantWindow : public QDialog, private SiteView {
  Q_OBJECT
 public:
  SiteAssistantWindow(Program& program, const PublishingSteps& steps, QWidget* parent = nullptr);
  ~SiteAssistantWindow() override;

  // The controls, by their names. Each pane's six buttons sit in an array in
  // the order Up Dir, Ch Dir, Mk Dir, Delete, Rename, Refresh.
  enum PaneButton { UpDir, ChDir, MkDir, Delete, Rename, Refresh, PaneButtons };
  QComboBox* sitesCombo;
  QLineEdit* addressEdit;
  QLineEdit* userNameEdit;
  QLineEdit* passwordEdit;
  QPushButton* closeButton;
  QPushButton* connectButton;
  QPushButton* webRootButton;
  QPushButton* defineSitesButton;
  QStackedWidget* pnlStatus;
  QPlainTextEdit* statusEdit;
  QWidget* pnlProgress;
  ElidedLabel* bytesLabel;
  QLabel* percentLabel;
  QProgressBar* prgBar;
  QPushButton* cancelXferButton;
  QCheckBox* stripWebrootCheckBox;
  QCheckBox* convertToLowerCheckBox;
  QCheckBox* hideDotFilesCheckBox;
  QRadioButton* textRadioButton;
  QRadioButton* binaryRadioButton;
  QRadioButton* autoRadioButton;
  QGroupBox* localGroup;
  QLineEdit* localPathEdit;
  QTreeWidget* localFilesList;
  QPushButton* localButtons[PaneButtons];
  QPushButton* putFileButton;
  QPushButton* getFileButton;
  QGroupBox* remoteGroup;
  QLineEdit* remotePathEdit;
  QTreeWidget* remoteFilesList;
  QPushButton* remoteButtons[PaneButtons];

  SiteSession& session() { return m_session; }
  FtpClient& client() { return m_client; }
  void chooseSite(int index);
  // "&Connect" / "D&isconnect".
  void connectOrDisconnect();
  void applyToolTips(bool on);
  bool transferring() const { return m_transferring; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void reject() override;

 private:
  // SiteView
  void log(const QString& line) override;
  void showTransfer(bool on) override;
  void localListed() override;
  void remoteListed() override;
  void setBytesText(const QString& text) override;
  void setPercent(int percent) override;
  void setBusy(bool busy) override;
  void serveEvents() override;

  void buildWindow();
  void fillSites();
  void rememberOptions();
  void optionsChanged();
  QVector<SiteEntry> selectedEntries(QTreeWidget* list, const QVector<SiteEntry>& entries) const;
  void fillPane(QTreeWidget* list, const QVector<SiteEntry>& entries);
  void updateButtons();
  void setConnectedButtons(bool on);
  // Pane actions.
  void localButton(PaneButton button);
  void remoteButton(PaneButton button);
  void remoteOperation(PaneButton button);
  // Every control but Disconnect while a connect runs.
  void setConnectingControls(bool connecting);
  // Shows a connection the server dropped as closed.
  void followConnection();
  void putFiles();
  void getFiles();
  void localDoubleClick();
  void remoteDoubleClick();
  void enterLocalPath();
  void enterRemotePath();
  void setWebRootClicked();
  void defineSitesClicked();
  void cancelTransfer();
  // Asks before entries of one side (remote or local) are deleted; false: keep them.
  bool confirmDelete(const QVector<SiteEntry>& entries, bool remote);
  void listRemoteShown();

  Program& m_program;
  PublishingSteps m_steps;
  FtpClient m_client;
  SiteSession m_session;
  QString m_startDirectory;
  bool m_transferring = false;
  bool m_connecting = false;
  int m_calls = 0;  // FTP or disk calls in progress (the window serves events meanwhile)
  bool m_connected = false;
};

}  // namespace vt
