#include "assistants/table/table_assistant.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QPixmap>

#include "editor/assistant_host.h"
#include "assistants/common/mouse_up_button.h"
#include "assistants/table/table_cell_dialogs.h"
#include "assistants/table/table_dialog.h"
#include "assistants/table/table_row_dialog.h"
#include "assistants/table/table_windows.h"
#include "settings/program.h"
#include "settings/window_helpers.h"

namespace vt {

namespace {

// The button pictures: a small grid with the part the button works on filled.
QIcon buttonPicture(int index) {
  constexpr int size = 24, cells = 3, cell = 6, left = 3, top = 3;
  QPixmap pixmap(size, size);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  const QColor fill(0, 0, 160);
  const QColor light(255, 255, 255);
  for (int r = 0; r < cells; ++r) {
    for (int c = 0; c < cells; ++c) {
      bool marked = false;
      switch (index) {
        case 0: marked = true; break;            // the whole table
        case 1: marked = r == 0; break;          // the header row
        case 2: marked = r == 1; break;          // one row
        default: marked = r == 1 && c == 1; break;  // one cell
      }
      const QRect rect(left + c * cell, top + r * cell, cell, cell);
      p.fillRect(rect, marked && index != 0 ? fill : light);
      p.setPen(QColor(0, 0, 0));
      p.drawRect(rect);
    }
  }
  if (index == 0) {
    p.setPen(QPen(fill, 2));
    p.drawRect(QRect(left - 1, top - 1, cells * cell + 2, cells * cell + 2));
  }
  return QIcon(pixmap);
}

const char* const Tips[frmTableAssistant::ButtonCount] = {
    "Apply table tags (Right button: set table attributes)",
    "Apply header tags (Right button: set header attributes)",
    "Apply row tags (Right button: set row attributes)",
    "Apply data tags (Right button: set data attributes)"};

const char* const StatusTexts[frmTableAssistant::ButtonCount] = {
    "Left Button: Insert table tags   Right Button: Open Table Tags dialog",
    "Left Button: Insert tags for table header   Right Button: Open Table Header dialog",
    "Left Button: Insert tags for table row   Right Button: Open Table Row dialog",
    "Left Button: Insert tags for table data   Right Button: Open Table Data dialog"};

}  // namespace

frmTableAssistant::frmTableAssistant(Program& program, AssistantHost& host)
    : QWidget(host.mainWindow()), m_program(program), m_host(host) {
  setObjectName(QStringLiteral("frmTableAssistant"));
  setWindowTitle(QStringLiteral("Table Assistant"));
  setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setAttribute(Qt::WA_DeleteOnClose);
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(2, 2, 2, 2);
  row->setSpacing(1);
  for (int i = 0; i < ButtonCount; ++i) {
    auto* b = new MouseUpButton(this);
    b->setObjectName(QStringLiteral("cmdTable%1").arg(i));
    b->setIcon(buttonPicture(i));
    b->setIconSize(QSize(24, 24));
    b->setFixedSize(32, 32);
    b->setAutoRaise(false);
    connect(b, &MouseUpButton::mouseUp, this,
            [this, i](Qt::MouseButton button) { buttonUp(i, button); });
    connect(b, &MouseUpButton::hovered, this, [this, i] { m_host.setStatusText(statusText(i)); });
    cmdTable[size_t(i)] = b;
    row->addWidget(b);
  }
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  applyToolTips(m_program.Options.ToolTips);
}

QString frmTableAssistant::tipText(int index) { return QString::fromLatin1(Tips[index]); }
QString frmTableAssistant::statusText(int index) {
  return QString::fromLatin1(StatusTexts[index]);
}

void frmTableAssistant::applyToolTips(bool on) {
  for (int i = 0; i < ButtonCount; ++i) cmdTable[size_t(i)]->setToolTip(on ? tipText(i) : QString());
}

void frmTableAssistant::rememberPosition() {
  m_program.Options.TableAssistantLeft = double(x()) * TwipsPerPixel;
  m_program.Options.TableAssistantTop = double(y()) * TwipsPerPixel;
}

void frmTableAssistant::buttonUp(int index, Qt::MouseButton button) {
  if (button == Qt::RightButton) {
    switch (index) {
      case 0: ShowTableTagsDialog(m_program, m_host); break;
      case 1: ShowTableHeaderDialog(m_program, m_host); break;
      case 2: ShowTableRowDialog(m_program, m_host); break;
      default: ShowTableDataDialog(m_program, m_host); break;
    }
    return;
  }
  switch (index) {
    case 0: ApplyTableTags(m_program, m_host); break;
    case 1: ApplyHeaderTags(m_program, m_host); break;
    case 2: ApplyRowTags(m_program, m_host); break;
    default: ApplyDataTags(m_program, m_host); break;
  }
}

void frmTableAssistant::closeEvent(QCloseEvent* event) {
  if (!m_closed) {
    m_closed = true;
    rememberPosition();
    m_program.Options.TableAssistantVisible = false;
    CloseTableDialogs(m_program);
  }
  event->accept();
}

namespace {
// The tool bar from its opening to its closing (hidden with the main window or not).
frmTableAssistant* openToolBar(Program& program) {
  frmTableAssistant* bar = program.state<TableWindows>().toolBar;
  return bar && !bar->closed() ? bar : nullptr;
}
}  // namespace

void ShowTableAssistant(Program& program, AssistantHost& host) {
  QPointer<frmTableAssistant>& slot = program.state<TableWindows>().toolBar;
  if (!openToolBar(program)) {
    slot = new frmTableAssistant(program, host);
    PlaceToolWindow(slot, program.Options.TableAssistantLeft, program.Options.TableAssistantTop, host.mainWindow());
    host.registerToolWindow(slot);
  }
  program.Options.TableAssistantVisible = true;
  slot->showNormal();
  slot->raise();
}

void CloseTableAssistant(Program& program) {
  if (frmTableAssistant* bar = openToolBar(program)) bar->close();
}

bool TableAssistantIsOpen(Program& program) { return openToolBar(program) != nullptr; }

void RememberTableAssistantPosition(Program& program) {
  frmTableAssistant* bar = openToolBar(program);
  if (bar && !bar->isMinimized()) bar->rememberPosition();
}

void SetTableAssistantToolTips(Program& program, bool on) {
  if (frmTableAssistant* bar = openToolBar(program)) bar->applyToolTips(on);
}

void ShowTableTagsDialog(Program& program, AssistantHost& host) {
  LoadTableDialog(program, host).showDialog();
}
void ShowTableRowDialog(Program& program, AssistantHost& host) {
  LoadRowDialog(program, host).showDialog();
}
void ShowTableHeaderDialog(Program& program, AssistantHost& host) {
  LoadHeaderDialog(program, host).showDialog();
}
void ShowTableDataDialog(Program& program, AssistantHost& host) {
  LoadDataDialog(program, host).showDialog();
}

void ApplyTableTags(Program& program, AssistantHost& host) {
  if (!EditWindowReady(host)) return;
  LoadTableDialog(program, host).applyTableTags();
}
void ApplyHeaderTags(Program& program, AssistantHost& host) {
  if (!EditWindowReady(host)) return;
  LoadHeaderDialog(program, host).applyCellTags();
}
void ApplyRowTags(Program& program, AssistantHost& host) {
  if (!EditWindowReady(host)) return;
  LoadRowDialog(program, host).applyRowTags();
}
void ApplyDataTags(Program& program, AssistantHost& host) {
  if (!EditWindowReady(host)) return;
  LoadDataDialog(program, host).applyCellTags();
}

}  // namespace vt
