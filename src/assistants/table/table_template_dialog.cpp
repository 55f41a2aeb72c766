#include "assistants/table/table_template_dialog.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "assistants/common/assistant_values.h"
#include "assistants/common/spin_button.h"
#include "assistants/table/table_tags.h"
#include "assistants/table/table_windows.h"
#include "settings/program.h"
#include "settings/window_helpers.h"

namespace vt {

namespace {

constexpr SpinLimits TemplateLimits{999, 1};
const QString Title = QStringLiteral("Table Assistant");

QLineEdit* digitsBox(QWidget* parent) {
  auto* box = new QLineEdit(parent);
  box->setFixedWidth(56);
  // Digits only; Tab, Backspace and Enter keep their usual work.
  box->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), box));
  SelectAllOnFocus(box);
  return box;
}

}  // namespace

frmTableTemplate::frmTableTemplate(Program& program, QWidget* owner)
    : QDialog(owner), m_program(program) {
  setObjectName(QStringLiteral("frmTableTemplate"));
  setWindowTitle(Title);
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setModal(true);

  auto* title = new QLabel(QStringLiteral("Create a Template for a Simple Table"), this);
  QFont bold = title->font();
  bold.setBold(true);
  bold.setPointSizeF(bold.pointSizeF() * 1.15);
  title->setFont(bold);
  auto* note = new QLabel(QStringLiteral("Set the header position and the number of rows and "
                                         "columns.  Other information will be taken "
                                         "automatically from the Table Assistant tabbed dialog."),
                          this);
  note->setWordWrap(true);

  auto* positionFrame = new QGroupBox(QStringLiteral("Header Position"), this);
  OptHeadingPlacement[0] = new QRadioButton(QStringLiteral("Headers at top of columns"), positionFrame);
  OptHeadingPlacement[1] = new QRadioButton(QStringLiteral("Headers at left end of rows"), positionFrame);
  auto* positionLayout = new QVBoxLayout(positionFrame);
  positionLayout->addWidget(OptHeadingPlacement[0]);
  positionLayout->addWidget(OptHeadingPlacement[1]);
  positionLayout->addStretch(1);

  auto* sizeFrame = new QGroupBox(QStringLiteral("Table Dimensions"), this);
  txtNumberOfColumns = digitsBox(sizeFrame);
  spnNumberOfColumns = new SpinButton(txtNumberOfColumns, TemplateLimits, sizeFrame);
  txtNumberOfRows = digitsBox(sizeFrame);
  spnNumberOfRows = new SpinButton(txtNumberOfRows, TemplateLimits, sizeFrame);
  auto* sizeLayout = new QFormLayout(sizeFrame);
  sizeLayout->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
  sizeLayout->addRow(QStringLiteral("Number of columns"),
                     SpinButton::besideBox(txtNumberOfColumns, spnNumberOfColumns));
  sizeLayout->addRow(QStringLiteral("Number of rows"),
                     SpinButton::besideBox(txtNumberOfRows, spnNumberOfRows));

  cmdOK = new QPushButton(QStringLiteral("&OK"), this);
  cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
  cmdOK->setDefault(true);

  auto* frames = new QHBoxLayout;
  frames->addWidget(positionFrame);
  frames->addWidget(sizeFrame);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(cmdOK);
  buttons->addWidget(cmdCancel);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(title);
  layout->addWidget(note);
  layout->addLayout(frames);
  layout->addLayout(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  note->setFixedWidth(positionFrame->sizeHint().width() + sizeFrame->sizeHint().width() +
                      frames->spacing());

  // Shown: the kept values, at least 1, and the header position ("COL" when not chosen yet).
  const TemplateParameters& p = TableRecordsOf(m_program).Template;
  txtNumberOfColumns->setText(QString::number(std::max<int>(p.TemplateColumns, 1)));
  txtNumberOfRows->setText(QString::number(std::max<int>(p.TemplateRows, 1)));
  OptHeadingPlacement[p.HeaderPlacement == QLatin1String("ROW") ? 1 : 0]->setChecked(true);

  connect(OptHeadingPlacement[0], &QRadioButton::clicked, this,
          [this] { TableRecordsOf(m_program).Template.HeaderPlacement = QStringLiteral("COL"); });
  connect(OptHeadingPlacement[1], &QRadioButton::clicked, this,
          [this] { TableRecordsOf(m_program).Template.HeaderPlacement = QStringLiteral("ROW"); });
  connect(cmdOK, &QPushButton::clicked, this, &frmTableTemplate::ok);
  connect(cmdCancel, &QPushButton::clicked, this, &frmTableTemplate::reject);
}

void frmTableTemplate::showEvent(QShowEvent* event) {
  if (!m_placed) {
    m_placed = true;
    CenterOnScreen(this);
  }
  QDialog::showEvent(event);
}

void frmTableTemplate::ok() {
  // A size out of range is refused, and its box gets the focus back.
  auto inRange = [this](QLineEdit* box, const QString& message) {
    const int value = ReadNumber(box->text());
    if (value >= 1 && value <= 999) return true;
    m_program.prompter().message(message, Title, MsgIcon::Exclamation, MsgButtons::OK);
    box->setFocus();
    return false;
  };
  if (!inRange(txtNumberOfColumns,
               QStringLiteral("Number of columns must be in the range 1 to 999.")) ||
      !inRange(txtNumberOfRows, QStringLiteral("Number of rows must be in the range 1 to 999.")))
    return;
  const int columns = ReadNumber(txtNumberOfColumns->text());
  const int rows = ReadNumber(txtNumberOfRows->text());
  TemplateParameters& p = TableRecordsOf(m_program).Template;
  p.TemplateColumns = qint16(columns);
  p.TemplateRows = qint16(rows);
  p.HeaderPlacement = OptHeadingPlacement[1]->isChecked() ? QStringLiteral("ROW")
                                                          : QStringLiteral("COL");
  p.TemplateOutcome = DialogOutcome::Continue;
  accept();
}

void frmTableTemplate::reject() {
  TableRecordsOf(m_program).Template.TemplateOutcome = DialogOutcome::Cancel;
  QDialog::reject();
}

}  // namespace vt
